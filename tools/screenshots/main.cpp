// Takes the pictures of docs/screenshots from the program itself: the program starts as
// `orvex-cps --virtual-radio` does, waits until the simulated radio is identified, and
// saves the main window alone and with each editor and the About box its menus open, in
// English and then in Chinese. Run by scripts/screenshots.sh under Xvfb.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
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

// The windows the menus open, each pictured on its own in the main window.
struct Child {
    const char* menuEntry;
    const char* window;
    const char* picture;
};
constexpr Child kChildren[] = {
    {"chann_edit", "frm_chann", "channels"},
    {"sys_edit", "frm_option", "options"},
    {"Sig_dtmf", "frm_dtmf", "dtmf"},
    {"about", "frmAbout", "about"},
};

class Photographer {
  public:
    Photographer(orvex::MDImain& window, QDir folder) : window_(window), folder_(folder) {}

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
            window_.action(entry.menuEntry)->trigger();
            QWidget* child = nullptr;
            if (!RunUntil([&] { return (child = window_.childWindow(entry.window)); }, 5000)) {
                std::fprintf(stderr, "%s did not open\n", entry.window);
                return false;
            }
            if (!take(QString::fromLatin1(entry.picture) + "-" + suffix)) return false;
            orvex::CloseChildWindow(child);
            if (!RunUntil([&] { return !window_.childWindow(entry.window); }, 5000)) {
                std::fprintf(stderr, "%s did not close\n", entry.window);
                return false;
            }
        }
        return true;
    }

  private:
    orvex::MDImain& window_;
    QDir folder_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvex CPS");
    QApplication::setWindowIcon(orvex::AppIcon());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: orvex-screenshots FOLDER\n");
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

    Photographer photographer(window, folder);
    if (!photographer.takeLanguage("en")) return 1;
    window.LanguageChinese();
    if (!photographer.takeLanguage("zh")) return 1;
    return 0;
}
