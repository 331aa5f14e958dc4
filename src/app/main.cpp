#include <QApplication>
#include <cstdio>

#include "ProgramVersion.h"
#include "app/CommandLine.h"
#include "app/DesktopProgram.h"
#include "windows/shell/AppIcon.h"

int main(int argc, char* argv[]) {
    // The options are read before the window system is reached, so that --help, --version
    // and a mistyped option work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const orvex::ParsedCommandLine parsed = orvex::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(parsed.informational ? stdout : stderr, "%s\n", qPrintable(parsed.error));
        return parsed.informational ? 0 : 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvex CPS");
    QApplication::setApplicationVersion(
        QString::fromUtf8(orvex::kProgramVersion.data(), orvex::kProgramVersion.size()));
    QApplication::setWindowIcon(orvex::AppIcon());
    // Ties the windows to the installed desktop entry and its icon (Wayland, task bars).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orvex::kDesktopId));

    QString error;
    const auto program = orvex::DesktopProgram::Start(*parsed.options, error);
    if (!program) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return QApplication::exec();
}
