/*
 * Turns session progress events into text on a stream. update keeps one state string per port, in
 * the same order as the ports list. On a terminal it rewrites that radio's state and redraws the
 * joined line; otherwise it prints only finished steps. finish closes the redrawn line and forgets
 * it, so the next update draws afresh.
 */
#include "cli/ProgressPrinter.h"

namespace orvex {

namespace {

// What a step is doing ("identifying", "reading fm") or, once done, what it did
// ("identified", "fm read").
QString StepWords(const SessionProgress& p) {
    if (!p.area) return p.done ? "identified" : "identifying";
    const std::string_view name = AreaName(*p.area);
    const QString area = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    const bool writing = p.mode == TransferMode::Write;
    if (p.done) return area + (writing ? " written" : " read");
    return (writing ? "writing " : "reading ") + area;
}

}  // namespace

ProgressPrinter::ProgressPrinter(std::FILE* out, bool terminal, const QStringList& ports)
    : out_(out), terminal_(terminal), ports_(ports) {
    for (int i = 0; i < ports_.size(); ++i)
        states_ << "waiting";
}

void ProgressPrinter::update(int radio, const SessionProgress& p) {
    // A radio index with no port is ignored, so states_ is only indexed within the list filled by
    // the constructor.
    if (radio < 0 || radio >= ports_.size()) return;
    if (!terminal_) {
        // Every finished step, the identification included, so that the count runs from 1.
        if (p.done) {
            std::fprintf(out_, "%s: %s (%d/%d)\n", qPrintable(ports_[radio]),
                         StepWords(p).toUtf8().constData(), p.step, p.steps);
            std::fflush(out_);
        }
        return;
    }
    // Ten characters of bar: for example, 47 percent gives 4, drawn as four '#' and six '.'.
    const int bar = p.percent / 10;
    states_[radio] =
        QString("%1 [%2%3] %4 %5% (%6/%7)")
            .arg(ports_[radio], QString(bar, '#'), QString(10 - bar, '.'), StepWords(p))
            .arg(p.percent)
            .arg(p.step)
            .arg(p.steps);
    redraw();
}

void ProgressPrinter::redraw() {
    const QString line = states_.join("  |  ");
    // An update that leaves every state as it was causes no write.
    if (line == shown_) return;
    shown_ = line;
    // The carriage return and the erase-to-end-of-line escape overwrite the previous line in
    // place.
    std::fprintf(out_, "\r\033[K%s", qPrintable(line));
    std::fflush(out_);
}

void ProgressPrinter::finish() {
    // A newline is written only if a line was actually drawn, so a non-terminal run or one with no
    // updates adds no blank line.
    if (terminal_ && !shown_.isEmpty()) {
        std::fprintf(out_, "\n");
        std::fflush(out_);
    }
    shown_.clear();
}

}  // namespace orvex
