/*
 * Builds the desktop program in a fixed order. The simulated radio comes first, so its device path
 * can lead the port list. Then come the port catalog and the main window, which gets the state,
 * clock, prompt and a factory for serial ports that read the catalog. The window's start-up
 * sequence runs last.
 */
#include "app/DesktopProgram.h"

#include "platform/QtSerialPort.h"
#include "platform/SystemPortCatalog.h"
#include "platform/sim/PtyRadioHost.h"
#include "windows/shell/MDImain.h"

namespace orvex {

std::unique_ptr<DesktopProgram> DesktopProgram::Start(CommandLine options, QString& error) {
    std::unique_ptr<DesktopProgram> program(new DesktopProgram);
    if (options.virtualRadio) {
        RadioConfig config;
        config.bandLowMHz = options.virtualBandLow;
        config.bandHighMHz = options.virtualBandHigh;
        program->virtualRadio_ = std::make_unique<PtyRadioHost>(config);
        if (!program->virtualRadio_->start()) {
            error = "The simulated radio could not start: " + program->virtualRadio_->errorString();
            return nullptr;
        }
        // The pseudo-terminal goes in front of any --port devices, so the port search tries it
        // first.
        options.ports.insert(options.ports.begin(),
                             program->virtualRadio_->devicePath().toStdString());
    }

    program->catalog_ = SystemComPorts(options.ports);
    const ComAssignment& catalog = program->catalog_;
    program->window_ = std::make_unique<MDImain>(
        program->state_, program->clock_, program->prompt_,
        [&catalog] { return std::make_unique<QtSerialPort>(catalog); }, nullptr, catalog);
    program->prompt_.setParent(program->window_.get());
    program->window_->startUp();
    return program;
}

DesktopProgram::~DesktopProgram() = default;

}  // namespace orvex
