// Takes the pictures of docs/screenshots from the program itself: the program starts as
// `orvex-cps --virtual-radio` does, waits until the simulated radio is identified, and
// saves the main window alone and with each editor and the About box its menus open, in
// English and then in Chinese. Run by scripts/screenshots.sh under Xvfb.
//
// With --every-window it also pictures the windows whose menu entries are kept disabled or
// hidden (enabled here, as the tests do), the port dialog, and the file dialogs of the
// channel and optional-features editors: for looking at every window, not for the README.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QThread>
#include <cstdio>
#include <functional>

#include "app/DesktopProgram.h"
#include "windows/shell/AppIcon.h"
#include "windows/shell/ChildWindow.h"
#include "windows/shell/MDImain.h"

namespace {

// Lets the program run until `done` holds; false if it did not within `ms` milliseconds.
bool RunUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Lets the program run for `ms` milliseconds, so that windows are laid out and painted.
void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

// The windows the menus open, each pictured on its own in the main window; a dialog that a
// button of the window shows is pictured over it.
struct Child {
    const char* menuEntry;
    const char* window;
    const char* picture;
    bool everyWindowOnly = false;
    const char* button = nullptr;  // the button that shows `dialog`
    const char* dialog = nullptr;
};
constexpr Child kChildren[] = {
    {"chann_edit", "frm_chann", "channels"},
    {"sys_edit", "frm_option", "options"},
    {"Sig_dtmf", "frm_dtmf", "dtmf"},
    {"about", "frmAbout", "about"},
    {"Sig_2tone", "frm_2tone", "twotone", true},
    {"Sig_5tone", "frm_5tone", "fivetone", true},
    {"fm_chann_edit", "frm_FM", "fm", true},
    {"proc_setup", "Form_setup", "port", true},
    {"chann_edit", "frm_chann", "open-chann", true, "Command_open", "Form_open_chann"},
    {"chann_edit", "frm_chann", "save-chann", true, "Command_save", "Form_save_chann"},
    {"sys_edit", "frm_option", "open-menu", true, "Command_open", "Form_open_menu"},
    {"sys_edit", "frm_option", "save-menu", true, "Command_save", "Form_save_menu"},
};

QWidget* VisibleWindow(const char* name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) return widget;
    return nullptr;
}

class Photographer {
  public:
    Photographer(orvex::MDImain& window, QDir folder, bool everyWindow)
        : window_(window), folder_(folder), everyWindow_(everyWindow) {}

    bool take(const QString& name) {
        RunFor(400);
        const QString path = folder_.filePath(name + ".png");
        if (!window_.grab().save(path)) {
            std::fprintf(stderr, "Could not save %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    bool takeLanguage(const QString& suffix) {
        if (!take("main-" + suffix)) return false;
        for (const Child& entry : kChildren) {
            if (entry.everyWindowOnly && !everyWindow_) continue;
            QAction* action = window_.action(entry.menuEntry);
            action->setVisible(true);
            action->setEnabled(true);
            action->trigger();
            QWidget* child = nullptr;
            if (!RunUntil([&] { return (child = window_.childWindow(entry.window)); }, 5000)) {
                std::fprintf(stderr, "%s did not open\n", entry.window);
                return false;
            }
            const QString picture = QString::fromLatin1(entry.picture) + "-" + suffix;
            if (entry.dialog) {
                if (!takeDialog(child, entry, picture)) return false;
            } else if (!takeTabs(child, picture)) {
                return false;
            }
            orvex::CloseChildWindow(child);
            if (!RunUntil([&] { return !window_.childWindow(entry.window); }, 5000)) {
                std::fprintf(stderr, "%s did not close\n", entry.window);
                return false;
            }
        }
        return true;
    }

  private:
    // A window with a tab strip is pictured once per tab.
    bool takeTabs(QWidget* child, const QString& picture) {
        auto* tabs = child->findChild<QTabBar*>("TabStrip1");
        if (!everyWindow_ || !tabs) return take(picture);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            if (!take(picture + QString("-tab%1").arg(tab + 1))) return false;
        }
        return true;
    }

    bool takeDialog(QWidget* child, const Child& entry, const QString& picture) {
        child->findChild<QPushButton*>(entry.button)->click();
        QWidget* dialog = nullptr;
        if (!RunUntil([&] { return (dialog = VisibleWindow(entry.dialog)); }, 5000)) {
            std::fprintf(stderr, "%s did not open\n", entry.dialog);
            return false;
        }
        const bool taken = take(picture);
        orvex::CloseChildWindow(dialog);
        return taken;
    }

    orvex::MDImain& window_;
    QDir folder_;
    bool everyWindow_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvex CPS");
    QApplication::setWindowIcon(orvex::AppIcon());
    QStringList arguments = QApplication::arguments();
    const bool everyWindow = arguments.removeAll("--every-window") > 0;
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: orvex-screenshots [--every-window] FOLDER\n");
        return 2;
    }
    QDir folder(arguments[1]);
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "Cannot make the folder %s\n", qPrintable(arguments[1]));
        return 1;
    }

    orvex::CommandLine options;
    options.virtualRadio = true;
    QString error;
    const auto program = orvex::DesktopProgram::Start(options, error);
    if (!program) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    orvex::MDImain& window = program->window();
    // The editor menus are enabled once the simulated radio has been identified.
    if (!RunUntil([&] { return window.action("chann_edit")->isEnabled(); }, 20000)) {
        std::fprintf(stderr, "The simulated radio was not identified.\n");
        return 1;
    }

    Photographer photographer(window, folder, everyWindow);
    if (!photographer.takeLanguage("en")) return 1;
    window.LanguageChinese();
    if (!photographer.takeLanguage("zh")) return 1;
    return 0;
}
