#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/shell/StartupTables.h"
#include "windows/editor/EditorWindowRig.h"

namespace orvex::test {

// One editor window on its rig, whichever kind it is, so that one test runs over them all.
struct AnyEditorRig {
    virtual ~AnyEditorRig() = default;
    virtual LinkRig& link() = 0;
    // The window the rig opened; null once it is closed and deleted.
    virtual EditorWindow* window() = 0;
    virtual void runTransfer() = 0;
    // Closes the rig's window and opens it again in `language`, as a user would after
    // switching the language.
    virtual void reopenIn(int language) = 0;
    // A further window of the same kind, in `area`, shown; the area owns it.
    virtual EditorWindow* openIn(QMdiArea& area) = 0;
    virtual QWidget& mainWindow() = 0;

    template <typename T>
    T* control(const char* name) {
        return window()->findChild<T*>(name);
    }
    QString label() { return control<QLabel>("Label_tr_count")->text(); }
    QProgressBar* bar() { return control<QProgressBar>("ProgressBar1"); }
    void press(const char* name) {
        QPushButton* button = control<QPushButton>(name);
        QVERIFY2(button, name);
        button->click();
    }
};

// `Rig` is the editor's own rig (ChannelWindowRig, ...), which opens the window when built.
template <typename Rig>
struct RigOf final : AnyEditorRig {
    explicit RigOf(int language = 0) {
        if (language != 0) reopenIn(language);
    }
    LinkRig& link() override { return rig; }
    EditorWindow* window() override { return rig.window.data(); }
    void runTransfer() override { rig.runTransfer(); }
    void reopenIn(int language) override {
        if (rig.window) rig.window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rig.state.Language_Flag = static_cast<std::int16_t>(language);
        LoadLanguageTexts(rig.state);
        rig.open();
    }
    EditorWindow* openIn(QMdiArea& area) override {
        using Editor = std::remove_pointer_t<decltype(rig.window.data())>;
        auto* editor = new Editor(*rig.context, rig.mainWindow);
        area.addSubWindow(editor)->show();
        return editor;
    }
    QWidget& mainWindow() override { return rig.mainWindow; }
    Rig rig;
};

}  // namespace orvex::test
