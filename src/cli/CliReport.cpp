/*
 * Produces words, table lines, JSON objects and exit statuses for the outcome of one radio's
 * session. ResultWords describes a result; on success it takes the task into account, and on some
 * failures it names the failed area when the report has one. RadioLine and RadioJson both use it,
 * so the table line and the JSON description read alike. ResultKey gives the fixed machine key
 * that the JSON carries beside the description.
 */
#include "cli/CliReport.h"

#include <QJsonArray>

namespace orvex {

namespace {

// Upper-case hex, zero-padded to `digits`: Hex(0x1a, 2) gives "1A" and Hex(0x3F0, 4) gives "03F0".
QString Hex(int value, int digits) {
    return QString("%1").arg(value, digits, 16, QChar('0')).toUpper();
}

QString Name(RadioArea area) {
    const std::string_view name = AreaName(area);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

QString ResultKey(SessionResult result) {
    switch (result) {
        case SessionResult::Succeeded:
            return "succeeded";
        case SessionResult::NoAnswer:
            return "no-answer";
        case SessionResult::PortFailed:
            return "port-failed";
        case SessionResult::PortNotOpened:
            return "port-not-opened";
        case SessionResult::BandMismatch:
            return "band-mismatch";
        case SessionResult::RadioChanged:
            return "radio-changed";
        case SessionResult::VerifyFailed:
            return "verify-failed";
        case SessionResult::Interrupted:
            return "interrupted";
        case SessionResult::AreaMissing:
            return "area-missing";
    }
    // Reached only for a value outside the listed enumerators.
    return "unknown";
}

}  // namespace

QString ResultWords(const SessionReport& report, const SessionTask& task) {
    QString area;
    // Only no-answer, port-failed and another-radio append this area; the other results leave it
    // out.
    if (report.failedArea) area = " (" + Name(*report.failedArea) + ")";
    switch (report.result) {
        case SessionResult::Succeeded:
            switch (task.kind) {
                case SessionTask::Kind::Identify:
                    return "identified";
                case SessionTask::Kind::Read:
                    return "read";
                case SessionTask::Kind::Write:
                    return task.verifyAfterWrite ? "written and verified" : "written";
                case SessionTask::Kind::Verify:
                    return "verified";
            }
            return {};
        case SessionResult::NoAnswer:
            return "did not answer" + area;
        case SessionResult::PortFailed:
            return "port failed" + area;
        case SessionResult::PortNotOpened:
            return "port did not open";
        case SessionResult::BandMismatch:
            return "band mismatch, nothing written";
        case SessionResult::RadioChanged:
            return "another radio answered" + area;
        case SessionResult::VerifyFailed:
            // Counts the differing bytes listed in the report, one entry per byte.
            return QString("did not verify (%1 bytes differ)").arg(report.differences.size());
        case SessionResult::Interrupted:
            return "interrupted";
        case SessionResult::AreaMissing:
            return "image lacks an area";
    }
    return {};
}

QString BandWords(const SessionReport& report) {
    if (!report.band) return "unknown band";
    return QString("%1-%2 MHz").arg(report.band->lower).arg(report.band->upper);
}

QString DifferenceLine(const ByteDifference& d) {
    return QString("%1: image %2, radio %3")
        .arg(Hex(d.address, 4), Hex(d.expected, 2), Hex(d.actual, 2));
}

QString RadioLine(const QString& port, const SessionReport& report, const SessionTask& task) {
    // Dividing by a million reads elapsed's count as microseconds: 2,500,000 becomes 2.5, shown as
    // "2.5 s".
    const double seconds = static_cast<double>(report.elapsed.count()) / 1e6;
    // Negative widths left-align the fields in padded columns of 16, 12 and 32 characters, so
    // lines for several radios line up unless a field is longer than its column.
    return QString("%1  %2  %3  %4 s")
        .arg(port, -16)
        .arg(BandWords(report), -12)
        .arg(ResultWords(report, task), -32)
        .arg(seconds, 0, 'f', 1);
}

QJsonObject RadioJson(const QString& port, const SessionReport& report, const SessionTask& task) {
    QJsonObject radio;
    radio["port"] = port;
    radio["result"] = ResultKey(report.result);
    radio["description"] = ResultWords(report, task);
    if (report.band) {
        radio["bandLowerMHz"] = report.band->lower;
        radio["bandUpperMHz"] = report.band->upper;
        // The family is given as two hex digits, in the same form as addresses and bytes elsewhere
        // in the JSON.
        radio["family"] = Hex(report.band->family, 2);
    }
    QJsonArray written;
    for (RadioArea area : report.written)
        written.append(Name(area));
    radio["written"] = written;
    QJsonArray read;
    for (const auto& entry : report.read)
        read.append(Name(entry.first));
    radio["read"] = read;
    QJsonArray differences;
    for (const ByteDifference& d : report.differences)
        differences.append(QJsonObject{{"address", Hex(d.address, 4)},
                                       {"image", Hex(d.expected, 2)},
                                       {"radio", Hex(d.actual, 2)}});
    radio["differences"] = differences;
    if (report.failedArea) radio["failedArea"] = Name(*report.failedArea);
    if (!report.message.empty()) radio["message"] = QString::fromStdString(report.message);
    radio["seconds"] = static_cast<double>(report.elapsed.count()) / 1e6;
    return radio;
}

// Follows the exit status list in orvex-cli's usage: a missing area counts as a file error (1), a
// band mismatch gives 3, and every other failure gives 2.
int ExitStatusOf(SessionResult result) {
    switch (result) {
        case SessionResult::Succeeded:
            return 0;
        case SessionResult::BandMismatch:
            return 3;
        case SessionResult::AreaMissing:
            return 1;
        default:
            return 2;
    }
}

}  // namespace orvex
