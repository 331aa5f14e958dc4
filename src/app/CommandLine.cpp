/*
 * Turns the desktop program's arguments into a ParsedCommandLine: either the options, or text for
 * the user, with informational set for help and version. Help wins over version, and both win over
 * every other check. A band that does not match LOW-HIGH, or whose low end is above its high end,
 * is refused. The toolkit's own options are registered as hidden options, so the parser accepts
 * them instead of failing on them.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "ProgramVersion.h"

namespace orvex {

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Orvex CPS: programming software for Orvex radios.");
    // Not the parser's own help option, which would also list a --help-all for Qt's options.
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the program's version.");
    const QCommandLineOption port(
        "port",
        "Puts DEVICE first in line for the port search (COM8, then COM7, ...). May be repeated.",
        "DEVICE");
    const QCommandLineOption virtualRadio(
        "virtual-radio", "Starts a simulated radio on a pseudo-terminal and uses it like --port.");
    const QCommandLineOption band("virtual-radio-band",
                                  "Band of the simulated radio in MHz, for example 136-174 "
                                  "(default 400-470).",
                                  "LOW-HIGH", "400-470");
    parser.addOptions({help, version, port, virtualRadio, band});

    // Qt's own options (-platform offscreen, -style ...) belong to the toolkit; they are
    // accepted here and left for it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Toolkit options that take a value; registering them with one makes the parser take the value
    // together with the option.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowtitle", "qwindowicon", "style",
                             "stylesheet", "session", "display", "geometry", "title"}) {
        QCommandLineOption toolkit(name, QString(), "value");
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkit);
    }
    // Toolkit switches that take no value.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption toolkit(name);
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkit);
    }

    ParsedCommandLine result;
    // A parse failure, such as an unknown option or a missing value, leaves options empty and
    // informational false, so the caller reports it as an error.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        // The parser takes the program's name from the application object, which does not
        // exist yet; its first line is replaced by one that names the program.
        const QString text = parser.helpText();
        result.error = ("Usage: orvex-cps [options]" + text.mid(text.indexOf('\n'))).trimmed();
        result.informational = true;
        return result;
    }
    if (parser.isSet(version)) {
        result.error = "orvex-cps " +
                       QString::fromUtf8(kProgramVersion.data(), qsizetype(kProgramVersion.size()));
        result.informational = true;
        return result;
    }
    CommandLine options;
    // Every occurrence of --port is kept, in the order given.
    for (const QString& device : parser.values(port))
        options.ports.push_back(device.toStdString());
    options.virtualRadio = parser.isSet(virtualRadio);
    // Each end takes one to three digits: "136-174" gives 136 and 174, "174-136" is refused by the
    // comparison below, and "1000-2000" never matches. The band is checked even without
    // --virtual-radio; the default 400-470 passes.
    const auto match = QRegularExpression("^(\\d{1,3})-(\\d{1,3})$").match(parser.value(band));
    if (!match.hasMatch() || match.captured(1).toInt() > match.captured(2).toInt()) {
        result.error = QString(
                           "--virtual-radio-band wants LOW-HIGH in whole MHz, such as "
                           "136-174, not \"%1\".")
                           .arg(parser.value(band));
        return result;
    }
    options.virtualBandLow = match.captured(1).toInt();
    options.virtualBandHigh = match.captured(2).toInt();
    result.options = options;
    return result;
}

}  // namespace orvex
