#pragma once

#include <QString>
#include <memory>

#include "app/CommandLine.h"
#include "core/link/PortCatalog.h"
#include "core/shell/SharedState.h"
#include "platform/QtClock.h"
#include "windows/shell/MessageBoxPrompt.h"

namespace orvex {

class MDImain;
class PtyRadioHost;

// The desktop program as it runs: the simulated radio when the options ask for one, the
// serial ports, the shared state, the clock, the message boxes and the main window, wired
// together. Needs a QApplication.
class DesktopProgram {
  public:
    // Starts the simulated radio when asked for, then the main window and its start-up
    // sequence. Null, with `error` set, when the simulated radio cannot start.
    static std::unique_ptr<DesktopProgram> Start(CommandLine options, QString& error);
    ~DesktopProgram();

    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    [[nodiscard]] MDImain& window() { return *window_; }

  private:
    DesktopProgram() = default;

    std::unique_ptr<PtyRadioHost> virtualRadio_;
    ComAssignment catalog_;
    SharedState state_;
    QtClock clock_;
    MessageBoxPrompt prompt_;
    std::unique_ptr<MDImain> window_;  // last: it goes first, while all it uses still exists
};

}  // namespace orvex
