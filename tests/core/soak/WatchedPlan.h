#pragma once

#include <functional>

#include "core/link/BlockPlan.h"

namespace orvex::test {

// An editor's plan as the engine sees it, telling the test when the next exchange is about
// to begin (after the identification, before each further request or frame) and counting
// the decodes.
class WatchedPlan : public BlockPlan {
  public:
    explicit WatchedPlan(BlockPlan& plan) : plan_(plan) {}

    std::function<void()> onNextExchange;
    int decodes = 0;
    int framesAcknowledged = 0;  // since the last identification

    [[nodiscard]] std::array<std::uint8_t, 2> baseAddress(TransferMode mode) const override {
        return plan_.baseAddress(mode);
    }
    void identified() override {
        framesAcknowledged = 0;
        plan_.identified();
        next();
    }
    void beginRead() override { plan_.beginRead(); }
    void storeReply(const ReadReply& reply) override { plan_.storeReply(reply); }
    std::optional<NextBlock> nextRead() override {
        next();
        return plan_.nextRead();
    }
    void decode() override {
        ++decodes;
        plan_.decode();
    }
    FrameData beginWrite() override { return plan_.beginWrite(); }
    std::optional<NextFrame> nextWrite() override {
        ++framesAcknowledged;
        next();
        return plan_.nextWrite();
    }
    [[nodiscard]] Bilingual readDoneMessage() const override { return plan_.readDoneMessage(); }
    [[nodiscard]] Bilingual readDoneLabel() const override { return plan_.readDoneLabel(); }
    [[nodiscard]] Bilingual writeDoneMessage() const override { return plan_.writeDoneMessage(); }
    [[nodiscard]] Bilingual writeDoneLabel() const override { return plan_.writeDoneLabel(); }

  private:
    void next() {
        if (onNextExchange) onNextExchange();
    }
    BlockPlan& plan_;
};

}  // namespace orvex::test
