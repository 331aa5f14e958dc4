#pragma once

#include <memory>

#include "core/link/SerialPort.h"

namespace orvex::test {

// A window's serial control that counts its successful opens, that is the attempts of the
// transfers it carries; everything else is the wrapped control's.
class CountingPort : public SerialPort {
  public:
    explicit CountingPort(std::unique_ptr<SerialPort> inner) : inner_(std::move(inner)) {
        inner_->setEventHandler([this](PortEvent event) { raise(event); });
    }
    ~CountingPort() override { inner_->setEventHandler({}); }

    OpenFailure open(int comPort, const LineSettings& settings) override {
        const OpenFailure failure = inner_->open(comPort, settings);
        if (failure == OpenFailure::None) {
            ++opens;
            if (onOpened) onOpened();
        }
        return failure;
    }
    void close() override { inner_->close(); }
    [[nodiscard]] bool isOpen() const override { return inner_->isOpen(); }
    void write(std::span<const std::uint8_t> bytes) override { inner_->write(bytes); }
    [[nodiscard]] int bytesWaiting() const override { return inner_->bytesWaiting(); }
    std::uint8_t readByte() override { return inner_->readByte(); }
    void clearInput() override { inner_->clearInput(); }

    int opens = 0;
    std::function<void()> onOpened;

  private:
    std::unique_ptr<SerialPort> inner_;
};

}  // namespace orvex::test
