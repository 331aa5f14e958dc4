// The channel grid's bulk edits: pasting and importing 128 channels into a shown channel
// window, and undoing each, timed from the call to the end of the repaint it causes.
//
//   bench_channel_edits [--runs N]      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "core/channels/ChannelCsv.h"
#include "core/shell/StartupTables.h"
#include "platform/QtClock.h"
#include "platform/QtSerialPort.h"
#include "windows/channels/ChannelGridTools.h"
#include "windows/channels/frm_chann.h"
#include "windows/grid/FlexGrid.h"

using namespace orvex;

namespace {

// Sets both the size of the pasted block and the window's channel count (Chann_Count), so a paste
// at row 1 fills every channel.
constexpr int kChannels = 128;

// Counts every message and answers every question with yes, so nothing blocks the run; main exits
// with 1 unless exactly one message was shown over the whole program.
struct SilentPrompt : Prompt {
    int shown = 0;
    void warning(std::string_view, std::string_view, std::string_view) override { ++shown; }
    void plain(std::string_view) override { ++shown; }
    bool question(std::string_view, std::string_view, std::string_view, std::string_view) override {
        ++shown;
        return true;
    }
};

// Discards all panel text.
struct NoPanels : StatusPanels {
    void setPanelText(int, std::string_view) override {}
};

// 128 channels as tab-separated text, every column set, the tones varied.
QString ChannelBlock() {
    const char* tones[] = {"OFF", "67.0", "D023N", "D754I", "254.1"};
    QString block;
    for (int n = 0; n < kChannels; ++n) {
        // The receive frequency stays inside the band set in main: n = 3 gives 139 and 375 padded
        // to "00375", so "139.00375"; the MHz part runs from 136 to 173.
        const QString rx =
            QString("%1.%2").arg(136 + n % 38).arg(n * 125 % 100000, 5, 10, QChar('0'));
        // Eleven tab-separated columns per row; the two tone columns take tones two apart in the
        // list, and power alternates between LOW and HIGH.
        block += QStringList({rx, rx, tones[n % 5], tones[(n + 2) % 5], n % 2 ? "LOW" : "HIGH", "W",
                              "BOTH", "ON", "OFF", "2", QString::number(1 + n % 8)})
                     .join('\t') +
                 "\n";
    }
    return block;
}

// Takes the upper middle value for an even count; it needs at least one value, which runs >= 1
// guarantees.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the call until the window has painted what it changed.
double Timed(QWidget& window, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // repaint() paints at once rather than scheduling a paint, so the time includes the paint;
    // processEvents then handles whatever the edit queued.
    window.repaint();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform is set, so a real display can still be chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 11;
    // A missing or non-numeric count is clamped to at least 1 by std::max.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));

    SharedState state;
    LoadLanguageTexts(state);
    InitToneTable(state);
    InitBandTable(state);
    state.Band_Low = 136;
    state.Band_High = 175;
    state.Chann_Count = kChannels;
    QtClock clock;
    SilentPrompt prompt;
    NoPanels panels;
    const ComAssignment noPorts{};  // nothing is sent: the window only needs its engine
    AppContext context{state, clock, prompt, panels,
                       [&noPorts] { return std::make_unique<QtSerialPort>(noPorts); }};
    QWidget mainWindow;
    mainWindow.resize(1600, 1000);
    frm_chann window(context, mainWindow);
    window.show();
    QApplication::processEvents();
    ChannelGridTools& tools = window.tools();
    // Accepts every import preview without asking, so importCsvFile never waits for a user.
    tools.confirmImport = [](const ChannelImportPreview&) { return true; };

    const QString block = ChannelBlock();
    QTemporaryDir folder;
    const QString csv = folder.filePath("channels.csv");
    QApplication::clipboard()->setText(block);
    // Warm-up: one paste gives the CSV file its 128 channels, and the undo puts the grid back
    // before timing.
    window.grid()->setCurrentCell(1, 1);
    tools.paste();
    tools.exportCsvFile(csv);
    tools.undo();

    std::vector<double> paste, pasteUndo, import, importUndo;
    for (int run = 0; run < runs; ++run) {
        // The paste lands at the current cell, so both the cell and the clipboard are set again
        // before each timed paste.
        window.grid()->setCurrentCell(1, 1);
        QApplication::clipboard()->setText(block);
        paste.push_back(Timed(window, [&] { tools.paste(); }));
        pasteUndo.push_back(Timed(window, [&] { tools.undo(); }));
        import.push_back(Timed(window, [&] { tools.importCsvFile(csv);
    }));
    importUndo.push_back(Timed(window, [&] { tools.undo(); }));
}
// Each new step pushed after an undo drops the undone one from the stack, so a single step at the
// end means each edit was one undoable step.
if (window.history().count() != 1 || prompt.shown != 1) {
    std::fprintf(stderr, "unexpected history (%d steps) or messages (%d)\n",
                 window.history().count(), prompt.shown);
    return 1;
}
std::printf("%d channels, median of %d runs (ms, including the repaint)\n", kChannels, runs);
std::printf("  paste          %8.2f\n", Median(paste));
std::printf("  undo of paste  %8.2f\n", Median(pasteUndo));
std::printf("  import CSV     %8.2f\n", Median(import));
std::printf("  undo of import %8.2f\n", Median(importUndo));
return 0;
}
