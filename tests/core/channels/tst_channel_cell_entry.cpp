/*
 * Checks EnterChannelCell against a table of starting rows, a column, a text and a CellSource,
 * comparing the resulting row texts, the outcome and the English message, and checks that
 * PutChannelCell changes a row and refuses exactly as a pasted EnterChannelCell does. Rows are
 * built from QStringLists through RowOfTexts and read back through CellTexts; list index i holds
 * column i + 1, which is why column constants appear as kCellTxTone - 1. Every call passes 136 and
 * 175 as the band limits.
 */
#include <QtTest>

#include "core/channels/ChannelCellCheck.h"
#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelTexts.h"
#include "support/ChannelRowTexts.h"
#include "support/QtText.h"
#include "support/TestMain.h"

using namespace orvex;
using orvex::test::CellTexts;
using orvex::test::Q;
using orvex::test::RowOfTexts;

namespace {

// Builds the texts a new channel gets in every column after the two frequencies, so the expected
// rows follow kNewChannelDefaults rather than repeating its values.
QStringList Defaults() {
    QStringList defaults;
    for (std::string_view text : kNewChannelDefaults)
        defaults << Q(text);
    return defaults;
}

// A row with every column empty; the rules treat it as no channel, so a transmit frequency entered
// on it is refused.
const QStringList kEmpty = QStringList(kLastChannelColumn, QString());
// A fully set channel; the receive tone keeps its padding as stored, and the two frequencies
// differ so a case can tell which one changed.
const QStringList kFull = {"146.52000", "147.00000", " D023N   ", "88.5", "LOW", "N",
                           "BOT",       "ON",        "OFF",       "2",    "3"};

QString English(const Bilingual& text) {
    return Q(text.english);
}

QString RefusalText(CellRefusal refusal) {
    return English(CellRefusalReason(refusal));
}

}  // namespace

Q_DECLARE_METATYPE(CellSource)

// The channel cell rules for each way a text reaches a cell: typed and committed as the cell
// is left, typed and committed with Enter, pasted, imported. The band is 136 to 174 MHz.
class ChannelCellEntryTest : public QObject {
    Q_OBJECT

  private slots:
    void enterCell_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<CellSource>("source");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");  // English; empty when stored
        // Outcomes go into the table as ints, so that column needs no metatype of its own.
        const int stored = int(CellEntry::Outcome::Stored);
        const int refused = int(CellEntry::Outcome::Refused);
        const int warned = int(CellEntry::Outcome::Warned);
        // A new channel typed as " 146.52 " is trimmed and written with five decimals, the
        // transmit frequency copies the receive frequency and every other column takes its
        // default.
        const QStringList newChannel = QStringList{"146.52000", "146.52000"} + Defaults();
        // With Enter the new channel is the same except that the transmit tone stays empty.
        QStringList newByEnter = newChannel;
        newByEnter[kCellTxTone - 1] = "";
        // An out-of-band receive frequency typed on an empty row becomes the lower limit 136 with
        // five decimals, with no transmit frequency and defaults elsewhere; with Enter the
        // transmit frequency copies it and the transmit tone again stays empty.
        const QStringList lowest = QStringList{"136.00000", ""} + Defaults();
        QStringList lowestByEnter = lowest;
        lowestByEnter[kCellTxFrequency - 1] = "136.00000";
        lowestByEnter[kCellTxTone - 1] = "";

        // These four rules hold alike for typed, pasted and imported text, so each runs once per
        // source under a name that starts with that source.
        for (CellSource source : {CellSource::Typed, CellSource::Pasted, CellSource::Imported}) {
            const QByteArray how = source == CellSource::Typed    ? "typed"
                                   : source == CellSource::Pasted ? "pasted"
                                                                  : "imported";
            QTest::newRow(how + ": receive frequency makes a new channel")
                << kEmpty << 1 << " 146.52 " << source << newChannel << stored << "";
            QTest::newRow(how + ": empty receive frequency empties the channel")
                << kFull << 1 << "" << source << kEmpty << stored << "";
            // "150" becomes "150.00000"; only the first column changes and the tones, power and
            // the rest stay.
            QTest::newRow(how + ": receive frequency keeps the settings")
                << kFull << 1 << "150" << source << QStringList{"150.00000"} + kFull.mid(1)
                << stored << "";
            // Clearing the transmit frequency also clears the transmit tone at index 3, while the
            // receive tone " D023N   " stays.
            QTest::newRow(how + ": empty transmit frequency empties the transmit tone")
                << kFull << 2 << "" << source
                << QStringList({"146.52000", "", " D023N   ", ""}) + kFull.mid(4) << stored << "";
        }
        QTest::newRow("enter: a new channel has no transmit tone")
            << kEmpty << 1 << "146.52" << CellSource::Enter << newByEnter << stored << "";
        // Enter leaves an existing transmit tone alone; only a new channel gets an empty one.
        QTest::newRow("enter: an existing channel keeps its transmit tone")
            << kFull << 1 << "150" << CellSource::Enter << QStringList{"150.00000"} + kFull.mid(1)
            << stored << "";

        // A frequency outside the band: typing replaces it, a paste or import is refused.
        QTest::newRow("typed: receive frequency out of band")
            << kEmpty << 1 << "500" << CellSource::Typed << lowest << warned
            << English(channel_texts::kRxOutOfRange);
        // Typed text that is no number is handled like an out-of-band frequency: replaced by
        // 136.00000 with a warning.
        QTest::newRow("typed: receive frequency that is no number")
            << kEmpty << 1 << "abc" << CellSource::Typed << lowest << warned
            << English(channel_texts::kRxOutOfRange);
        // The receive frequency becomes 136.00000, the transmit frequency 147.00000 stays, and
        // every later column is reset to its default.
        QTest::newRow("typed: out of band gives an existing channel the defaults")
            << kFull << 1 << "500" << CellSource::Typed
            << QStringList{"136.00000", "147.00000"} + Defaults() << warned
            << English(channel_texts::kRxOutOfRange);
        QTest::newRow("enter: receive frequency out of band")
            << kEmpty << 1 << "500" << CellSource::Enter << lowestByEnter << warned
            << English(channel_texts::kRxOutOfRange);
        QTest::newRow("pasted: receive frequency out of band")
            << kEmpty << 1 << "500" << CellSource::Pasted << kEmpty << refused
            << RefusalText(CellRefusal::OutOfBand);
        // A comma as decimal mark is not read as a frequency, so the import is refused and the row
        // keeps every cell.
        QTest::newRow("imported: receive frequency that is no number")
            << kFull << 1 << "146,5" << CellSource::Imported << kFull << refused
            << RefusalText(CellRefusal::NotAFrequency);
        // A typed out-of-band transmit frequency becomes 136.00000 and the transmit tone goes from
        // 88.5 to OFF.
        QTest::newRow("typed: transmit frequency out of band")
            << kFull << 2 << "500" << CellSource::Typed
            << QStringList({"146.52000", "136.00000", " D023N   ", "OFF"}) + kFull.mid(4) << warned
            << English(channel_texts::kTxOutOfRange);
        QTest::newRow("pasted: transmit frequency out of band")
            << kFull << 2 << "500" << CellSource::Pasted << kFull << refused
            << RefusalText(CellRefusal::OutOfBand);

        // A transmit frequency needs a receive frequency.
        QTest::newRow("typed: transmit frequency first")
            << kEmpty << 2 << "146" << CellSource::Typed << kEmpty << refused
            << English(channel_texts::kRxFirst);
        QTest::newRow("enter: transmit frequency first")
            << kEmpty << 2 << "146" << CellSource::Enter << kEmpty << refused
            << English(channel_texts::kRxFirst);
        QTest::newRow("pasted: transmit frequency first")
            << kEmpty << 2 << "146" << CellSource::Pasted << kEmpty << refused
            << RefusalText(CellRefusal::NoReceiveFrequency);

        // A choice: typed as the list gave it, pasted only as one of the list's items.
        QTest::newRow("typed: choice stored as it reads")
            << kFull << 5 << "high" << CellSource::Typed
            << QStringList(kFull).replaceInStrings("LOW", "high") << stored << "";
        QTest::newRow("pasted: choice stored as the item reads")
            << kFull << 5 << "high" << CellSource::Pasted
            << QStringList(kFull).replaceInStrings("LOW", "HIGH") << stored << "";
        // An import with a text the list lacks is refused and leaves "LOW" in place.
        QTest::newRow("imported: choice the list lacks")
            << kFull << 5 << "MID" << CellSource::Imported << kFull << refused
            << RefusalText(CellRefusal::NotAChoice);
        // A column past the last one is refused with NoSuchColumn and the row is unchanged.
        QTest::newRow("typed: no column 12") << kFull << 12 << "x" << CellSource::Typed << kFull
                                             << refused << RefusalText(CellRefusal::NoSuchColumn);
    }

    void enterCell() {
        QFETCH(QStringList, before);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(CellSource, source);
        QFETCH(QStringList, after);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        // EnterChannelCell changes this row in place, which is why the row, not the returned
        // entry, is compared with the expected texts.
        ChannelRow row = RowOfTexts(before);

        const CellEntry entry = EnterChannelCell(row, col, text.toStdString(), source, 136, 175);

        QCOMPARE(CellTexts(row), after);
        QCOMPARE(int(entry.outcome), outcome);
        // A stored entry's message is not compared; the table gives "" for those rows.
        QCOMPARE(entry.outcome == CellEntry::Outcome::Stored ? QString() : English(entry.message),
                 message);
    }

    // A paste reports through PutChannelCell what the one rule decided.
    void putChannelCellFollowsThePastedRule_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::newRow("taken") << 1 << "150";
        QTest::newRow("out of band") << 1 << "500";
        QTest::newRow("not a choice") << 6 << "X";
        QTest::newRow("no receive frequency first") << 2 << "146";
    }

    // Each text is tried on the empty and on the full row, so a text can be refused on one and
    // taken on the other, as "146" in column 2 needs a receive frequency that only kFull has.
    void putChannelCellFollowsThePastedRule() {
        QFETCH(int, col);
        QFETCH(QString, text);
        for (const QStringList& before : {kEmpty, kFull}) {
            ChannelRow pasted = RowOfTexts(before);
            ChannelRow entered = RowOfTexts(before);
            const auto refusal = PutChannelCell(pasted, col, text.toStdString(), 136, 175);
            const CellEntry entry =
                EnterChannelCell(entered, col, text.toStdString(), CellSource::Pasted, 136, 175);
            QCOMPARE(CellTexts(pasted), CellTexts(entered));
            // PutChannelCell returns an empty optional when it stores the text and a refusal
            // otherwise; a refusal must equal the reason the pasted entry carries.
            QCOMPARE(refusal.has_value(), entry.outcome == CellEntry::Outcome::Refused);
            if (refusal) QCOMPARE(int(*refusal), int(entry.reason));
        }
    }
};

ORVEX_TEST_MAIN(ChannelCellEntryTest)
#include "tst_channel_cell_entry.moc"
