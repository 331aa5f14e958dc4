/*
 * Turns orvex-cli's arguments into a ParsedCliOptions: either the checked options, or text for the
 * user, with informational set for help and version. The first positional argument names the
 * command and the rest are its files; options may also follow them. Once the values are gathered,
 * a series of checks refuses combinations the command does not take, each through a message that
 * points to --help. ParseAreaList reads --areas and returns the chosen areas in the order of
 * kRadioAreas.
 */
#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>

#include "ProgramVersion.h"

namespace orvex {

namespace {

constexpr const char* kUsage =
    "Usage: orvex-cli COMMAND [OPTIONS]\n"
    "\n"
    "Reads, writes, verifies and clones whole Orvex radios through a programming cable, and\n"
    "shows and compares radio image files.\n"
    "\n"
    "Commands:\n"
    "  identify --port DEVICE                 print the radio's band and family\n"
    "  read --port DEVICE --output FILE       read the radio into an image file\n"
    "  write --port DEVICE FILE [--verify] [--force]\n"
    "                                         write the image to the radio\n"
    "  verify --port DEVICE FILE              compare the radio with the image\n"
    "  clone FILE --port DEVICE --port DEVICE ... [--verify]\n"
    "                                         write the image to several radios at once\n"
    "  show FILE                              print the image as the editors show it\n"
    "  diff FILE FILE                         list what differs, setting by setting\n"
    "\n"
    "Options:\n"
    "  --areas LIST           read, write, verify, clone: the areas to move, a comma list of\n"
    "                         channels,options,dtmf,fm,twotone,fivetone (read: all; write,\n"
    "                         verify, clone: those the image holds)\n"
    "  --json                 a machine-readable summary on standard output\n"
    "  --virtual-radio        attach a simulated radio on a pseudo-terminal (as --port)\n"
    "  --virtual-radio-band LOW-HIGH\n"
    "                         the simulated radios' band in MHz (400-470)\n"
    "  --virtual-radio-memory FILE\n"
    "                         65536 bytes the simulated radios start with\n"
    "  --version              print the program's version\n"
    "  -h, --help             print this help\n"
    "\n"
    "Exit status: 0 success; 1 usage or file error; 2 a radio did not answer, did not\n"
    "verify or the transfer was interrupted; 3 band mismatch refused.\n";

// Area names joined by commas, in the order given.
QString Joined(const std::vector<RadioArea>& areas) {
    QStringList names;
    for (RadioArea a : areas)
        names << QString::fromUtf8(AreaName(a).data(), static_cast<int>(AreaName(a).size()));
    return names.join(',');
}

}  // namespace

// Each comma-separated name is trimmed and looked up; an unknown name or a name given twice makes
// the whole list nullopt.
std::optional<std::vector<RadioArea>> ParseAreaList(const QString& list) {
    std::vector<RadioArea> chosen;
    for (const QString& name : list.split(',')) {
        const auto area = AreaFromName(name.trimmed().toStdString());
        if (!area || std::find(chosen.begin(), chosen.end(), *area) != chosen.end())
            return std::nullopt;
        chosen.push_back(*area);
    }
    if (chosen.empty()) return std::nullopt;
    // Rebuilt in the order of kRadioAreas, so the result does not depend on the order the names
    // were typed.
    std::vector<RadioArea> ordered;
    for (RadioArea area : kRadioAreas)
        if (std::find(chosen.begin(), chosen.end(), area) != chosen.end()) ordered.push_back(area);
    return ordered;
}

ParsedCliOptions ParseCliOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // Options after the command or file names are still read as options, so "write FILE --verify"
    // works as the usage shows.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the program's version.");
    const QCommandLineOption port("port", "The radio's serial device; clone takes several.",
                                  "DEVICE");
    const QCommandLineOption output("output", "read: the image file to write.", "FILE");
    const QCommandLineOption verify("verify", "write, clone: read every area back and compare.");
    const QCommandLineOption force("force", "write, clone: write to a radio of another band.");
    const QCommandLineOption areas("areas", "The areas to move.", "LIST");
    const QCommandLineOption json("json", "A machine-readable summary on standard output.");
    const QCommandLineOption virtualRadio("virtual-radio", "Adds a simulated radio.");
    const QCommandLineOption band("virtual-radio-band", "The simulated radios' band.", "LOW-HIGH",
                                  "400-470");
    const QCommandLineOption memory("virtual-radio-memory",
                                    "65536 bytes the simulated radios start with.", "FILE");
    parser.addOptions(
        {help, version, port, output, verify, force, areas, json, virtualRadio, band, memory});

    ParsedCliOptions result;
    // Every refusal appends the pointer to --help and returns result with options empty and
    // informational false, which the caller treats as a usage error.
    const auto fail = [&result](const QString& text) {
        result.text = text + " (see orvex-cli --help)";
        return result;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText() + ".");
    if (parser.isSet(help)) {
        result.text = kUsage;
        result.informational = true;
        return result;
    }
    if (parser.isSet(version)) {
        result.text = QString("orvex-cli %1")
                          .arg(QString::fromUtf8(kProgramVersion.data(),
                                                 static_cast<int>(kProgramVersion.size())));
        result.informational = true;
        return result;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return fail("No command given.");
    const QString name = positional.takeFirst();
    // Command names must match exactly; anything else is refused as unknown.
    static const std::vector<std::pair<QString, CliCommand>> kCommands = {
        {"identify", CliCommand::Identify}, {"read", CliCommand::Read},
        {"write", CliCommand::Write},       {"verify", CliCommand::Verify},
        {"clone", CliCommand::Clone},       {"show", CliCommand::Show},
        {"diff", CliCommand::Diff}};
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    if (found == kCommands.end()) return fail(QString("Unknown command \"%1\".").arg(name));

    CliOptions options;
    options.command = found->second;
    options.ports = parser.values(port);
    options.output = parser.value(output);
    options.files = positional;
    options.verify = parser.isSet(verify);
    options.force = parser.isSet(force);
    options.json = parser.isSet(json);
    // Counts how often --virtual-radio appears, one simulated radio for each occurrence; isSet
    // would only say whether it appears at all.
    options.virtualRadios = static_cast<int>(parser.optionNames().count("virtual-radio"));
    options.virtualMemory = parser.value(memory);
    if (parser.isSet(areas)) {
        const auto list = ParseAreaList(parser.value(areas));
        if (!list)
            return fail(QString("--areas wants names from %1, each once, not \"%2\".")
                            .arg(Joined(options.areas), parser.value(areas)));
        options.areas = *list;
        options.areasChosen = true;
    }
    // Checked even when no simulated radio is asked for. Each end takes one to three digits, so
    // "136-174" passes, while "174-136" and "1000-2000" are refused.
    const auto bandMatch = QRegularExpression("^(\\d{1,3})-(\\d{1,3})$").match(parser.value(band));
    if (!bandMatch.hasMatch() || bandMatch.captured(1).toInt() > bandMatch.captured(2).toInt())
        return fail(QString("--virtual-radio-band wants LOW-HIGH in whole MHz, such as 136-174, "
                            "not \"%1\".")
                        .arg(parser.value(band)));
    options.virtualBandLow = bandMatch.captured(1).toInt();
    options.virtualBandHigh = bandMatch.captured(2).toInt();

    // Ports and simulated radios both count as radios: two --port options plus one --virtual-radio
    // make three, which only clone accepts.
    const int radios = static_cast<int>(options.ports.size()) + options.virtualRadios;
    const CliCommand command = options.command;
    const bool onRadios = command != CliCommand::Show && command != CliCommand::Diff;
    // diff takes two files, identify and read take none, and write, verify, clone and show take
    // one each.
    const int filesWanted = command == CliCommand::Diff                                      ? 2
                            : command == CliCommand::Identify || command == CliCommand::Read ? 0
                                                                                             : 1;
    if (onRadios && radios == 0) return fail(name + " needs --port DEVICE (or --virtual-radio).");
    if (onRadios && command != CliCommand::Clone && radios > 1)
        return fail(name + " takes one radio; clone writes to several.");
    // A device named twice is refused, since two radios cannot share a port; the first repeat
    // found ends the check.
    for (const QString& device : options.ports)
        if (options.ports.count(device) > 1)
            return fail(
                QString("The port %1 is given twice; each radio needs its own port.").arg(device));
    // show and diff work only on files, so any port or simulated radio is refused for them.
    if (!onRadios && radios > 0) return fail(name + " works on files and takes no radio.");
    if (options.files.size() != filesWanted)
        return fail(filesWanted == 0   ? name + " takes no file (read writes to --output FILE)."
                    : filesWanted == 1 ? name + " needs one image file."
                                       : name + " needs two image files.");
    if (command == CliCommand::Read && options.output.isEmpty())
        return fail("read needs --output FILE.");
    // isSet is used rather than the value, so --output on any other command is refused even when
    // its value is empty.
    if (command != CliCommand::Read && parser.isSet(output))
        return fail("--output belongs to read.");
    if ((options.verify || options.force) && command != CliCommand::Write &&
        command != CliCommand::Clone)
        return fail("--verify and --force belong to write and clone.");
    // --areas is refused for identify, show and diff.
    if (parser.isSet(areas) && (command == CliCommand::Identify || !onRadios))
        return fail("--areas belongs to read, write, verify and clone.");
    result.options = options;
    return result;
}

}  // namespace orvex
