/*
 * Tests the CSV reader and writer and the import of channel CSV files into a ChannelImportPreview.
 * ParseCsv yields either a CsvTable of records or a CsvError with a fault and a line, and
 * FormatCsv output must read back through ParseCsv unchanged. PreviewChannelCsv takes the file
 * text and {16, 136, 175} and returns the channels it would set, issues tied to a line and field,
 * and a failure text when nothing can be imported; it reads both the grid header (Channel, RX
 * Frequency, ...) and the exchange header (Location, Name, Frequency, ...). ExportChannelCsv
 * writes the grid form, which must import back with no issues.
 */
#include <QtTest>

#include "core/channels/ChannelCsv.h"
#include "core/channels/CsvText.h"
#include "core/codec/NumberText.h"
#include "support/QtText.h"
#include "support/TestMain.h"

using namespace orvex;
using orvex::test::Q;

namespace {

// "n:rx|tx|rxTone|txTone|power|bandwidth|scan" for each channel the preview sets.
QStringList Channels(const ChannelImportPreview& preview) {
    QStringList list;
    // Row index 0 holds the channel number, so the fields start at 1; index 9 is the scan cell,
    // the Scan_Add column of the grid header, and indices 7 and 8 are left out.
    for (const auto& c : preview.channels) {
        const auto& r = c.row;
        list << QString("%1:%2|%3|%4|%5|%6|%7|%8")
                    .arg(c.channel)
                    .arg(Q(r[1]), Q(r[2]), Q(r[3]), Q(r[4]), Q(r[5]), Q(r[6]), Q(r[9]));
    }
    return list;
}

// "line:field:reason" for each issue.
QStringList Issues(const ChannelImportPreview& preview) {
    QStringList list;
    for (const auto& i : preview.issues)
        list << QString("%1:%2:%3").arg(i.line).arg(Q(i.field), Q(i.reason.english));
    return list;
}

// The full exchange header of 21 columns; the rows appended to it give one field per column in
// this order.
const QByteArray kExchangeHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

}  // namespace

// The CSV text itself, and channel CSV files of both forms read into an import preview.
class ChannelCsvTest : public QObject {
    Q_OBJECT

  private slots:
    void csvFields_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("records");  // fields joined by "|"
        QTest::newRow("plain") << QByteArray("a,b,c\r\n1,2,3\r\n") << QStringList{"a|b|c", "1|2|3"};
        // A lone LF ends a record too, and the last record needs no line break.
        QTest::newRow("lone LF, no last break")
            << QByteArray("a,b\n1,2") << QStringList{"a|b", "1|2"};
        // Inside quotes a comma is data and a doubled quote stands for one quote.
        QTest::newRow("quoted comma and quote")
            << QByteArray("\"x,y\",\"say \"\"hi\"\"\"\r\n") << QStringList{"x,y|say \"hi\""};
        // A line break inside quotes, CR LF included, stays in the field and does not end the
        // record.
        QTest::newRow("quoted line break")
            << QByteArray("\"two\r\nlines\",z\r\n") << QStringList{"two\r\nlines|z"};
        // Trailing commas give empty fields, so "a,b,," has four fields.
        QTest::newRow("trailing commas") << QByteArray("a,b,,\r\n") << QStringList{"a|b||"};
        // Empty lines produce no record, not a record with one empty field.
        QTest::newRow("empty lines skipped")
            << QByteArray("\r\na\r\n\r\nb\r\n") << QStringList{"a", "b"};
        // A UTF-8 byte order mark before the first field is dropped.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFh\r\n") << QStringList{"h"};
        // Two quotes with nothing between give an empty field, not a quote character.
        QTest::newRow("empty quoted field") << QByteArray("\"\",x\r\n") << QStringList{"|x"};
    }
    void csvFields() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, records);
        const CsvParse parsed = ParseCsv(std::string_view(text.constData(), text.size()));
        QVERIFY(std::holds_alternative<CsvTable>(parsed));
        QStringList got;
        for (const auto& record : std::get<CsvTable>(parsed).records) {
            QStringList fields;
            for (const auto& f : record)
                fields << Q(f);
            got << fields.join('|');
        }
        QCOMPARE(got, records);
    }

    void csvFaults_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray("") << int(CsvFault::Empty) << 0;
        // A file of blank lines and a lone comma between spaces counts as empty, not as a record
        // of empty fields.
        QTest::newRow("blank lines and commas")
            << QByteArray("\r\n , \r\n") << int(CsvFault::Empty) << 0;
        // The explicit length 5 keeps the NUL byte in the data, and that byte marks the file as
        // not text.
        QTest::newRow("NUL byte") << QByteArray("a,b\0c", 5) << int(CsvFault::NotText) << 0;
        // A UTF-8 lead byte 0xC3 with no continuation byte is not text either.
        QTest::newRow("broken UTF-8") << QByteArray("a,\xC3") << int(CsvFault::NotText) << 0;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n") << int(CsvFault::NotText) << 0;
        QTest::newRow("unclosed quote")
            << QByteArray("a\r\nb,\"open\r\n") << int(CsvFault::UnclosedQuote) << 2;
        // Text right after a closing quote is a fault rather than being joined to the field.
        QTest::newRow("text after quote")
            << QByteArray("\"a\"b,c\r\n") << int(CsvFault::TextAfterQuote) << 1;
    }
    void csvFaults() {
        QFETCH(QByteArray, text);
        QFETCH(int, fault);
        QFETCH(int, line);
        // The string_view carries the byte array's full size, so an embedded NUL byte reaches the
        // parser.
        const CsvParse parsed = ParseCsv(std::string_view(text.constData(), text.size()));
        QVERIFY(std::holds_alternative<CsvError>(parsed));
        QCOMPARE(int(std::get<CsvError>(parsed).fault), fault);
        QCOMPARE(std::get<CsvError>(parsed).line, line);
    }

    void formatQuotesOnlyWhatNeedsIt() {
        // Only "b,c", the field with quotes and the field with a line break are quoted, inner
        // quotes are doubled, the empty field is written bare, and each record ends in CR LF even
        // though a field holds a lone LF.
        const std::string text = FormatCsv({{"a", "b,c", "say \"x\""}, {"", "two\nlines"}});
        QCOMPARE(Q(text), QString("a,\"b,c\",\"say \"\"x\"\"\"\r\n,\"two\nlines\"\r\n"));
        // Reading the text back must give the same records, the empty field and the lone LF
        // included.
        const CsvParse back = ParseCsv(text);
        QCOMPARE(std::get<CsvTable>(back).records,
                 (std::vector<CsvRecord>{{"a", "b,c", "say \"x\""}, {"", "two\nlines"}}));
    }

    void importPreview_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<QString>("failure");
        // An empty QString marks a case where the import must not fail.
        const QString none;

        // An empty Duplex makes the transmit frequency copy the receive one; with Tone empty both
        // tones are OFF although the tone fields hold values; High gives HIGH, FM gives W and an
        // empty Skip leaves scan ON.
        QTest::newRow("exchange, simplex, high, FM")
            << kExchangeHeader +
                   "1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,High,,,,,\r\n"
            << QStringList{"1:146.52000|146.52000|OFF|OFF|HIGH|W|ON"} << QStringList{} << none;
        // A header without RxDtcsCode, CrossMode and Power is still the exchange form; here
        // location 0 becomes channel 1 and location 1 channel 2, whereas in the other cases
        // location n gives channel n. "split" takes Offset 146.5 as the transmit frequency, NFM
        // gives N, S turns scan OFF, the absent Power column gives HIGH, and TSQL uses cToneFreq
        // 94.8 for both tones, not rToneFreq 88.5.
        QTest::newRow("13 columns, location 0, split, NFM, skip")
            << QByteArray(
                   "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                   "DtcsPolarity,Mode,TStep,Skip\r\n"
                   "0,,145.0,split,146.5,,88.5,88.5,023,NN,NFM,,S\r\n"
                   "1,,145.1,,0,TSQL,88.5,94.8,023,NN,FM,,\r\n")
            << QStringList{"1:145.00000|146.50000|OFF|OFF|HIGH|N|OFF",
                           "2:145.10000|145.10000|94.8|94.8|HIGH|W|ON"}
            << QStringList{} << none;
        QTest::newRow("18 columns, no cross mode and power: defaults")
            << QByteArray(
                   "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                   "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
                   "5,,150.5,-,0.6,DTCS,88.5,88.5,411,RN,FM,,,,,,,\r\n")
            << QStringList{"5:150.50000|149.90000|D411N|D411I|HIGH|W|ON"} << QStringList{} << none;
        // Only Location, Frequency and Power are given; the absent columns take the same defaults
        // as in the other cases.
        QTest::newRow("a power column of low")
            << QByteArray("Location,Frequency,Power\r\n3,145.0,Low\r\n")
            << QStringList{"3:145.00000|145.00000|OFF|OFF|LOW|W|ON"} << QStringList{} << none;
        // Columns are found by header name, not position; quoted fields are unquoted and fields
        // past the header's last column are ignored; 150.000 - 0.6 gives 149.40000.
        QTest::newRow("reordered header, quoted fields, trailing commas")
            << QByteArray(
                   "Frequency,Power,Location,Duplex,Offset,Mode,Name\r\n"
                   "\"150.000\",\"High\",3,-,\"0.6\",FM,,,\r\n")
            << QStringList{"3:150.00000|149.40000|OFF|OFF|HIGH|W|ON"} << QStringList{} << none;
        // Tone sets only the transmit tone, from rToneFreq 100.0; cToneFreq, DtcsCode and the
        // polarity are ignored and the receive tone stays OFF.
        QTest::newRow("Tone: transmit only, the other tone fields ignored")
            << kExchangeHeader + "1,,146.5,,,Tone,100.0,77.0,999,RR,999,,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|OFF|100.0|HIGH|W|ON"} << QStringList{} << none;
        // TSQL uses cToneFreq 77.0 for both tones and ignores rToneFreq 100.0.
        QTest::newRow("TSQL: cToneFreq both ways")
            << kExchangeHeader + "1,,146.5,,,TSQL,100.0,77.0,023,NN,023,,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|77.0|77.0|HIGH|W|ON"} << QStringList{} << none;
        // Code 23 is padded to 023; polarity NR gives transmit N and receive I, so D023I is
        // received and D023N sent, and RxDtcsCode 754 is not used in DTCS mode.
        QTest::newRow("DTCS with polarity NR")
            << kExchangeHeader + "1,,146.5,,,DTCS,88.5,88.5,23,NR,754,,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|D023I|D023N|HIGH|W|ON"} << QStringList{} << none;
        // In Cross mode the CrossMode field decides: Tone->DTCS sends rToneFreq 88.5 and receives
        // with RxDtcsCode 754 under the second polarity letter N, giving D754N.
        QTest::newRow("Cross Tone->DTCS")
            << kExchangeHeader + "1,,146.5,,,Cross,88.5,67.0,023,NN,754,Tone->DTCS,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|D754N|88.5|HIGH|W|ON"} << QStringList{} << none;
        // DTCS-> sends DtcsCode 025 under the first polarity letter R, giving D025I, and leaves
        // receive OFF.
        QTest::newRow("Cross DTCS->, receive open")
            << kExchangeHeader + "1,,146.5,,,Cross,88.5,67.0,025,RN,754,DTCS->,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|OFF|D025I|HIGH|W|ON"} << QStringList{} << none;
        // ->Tone receives with cToneFreq 67.0 and sends no tone.
        QTest::newRow("Cross ->Tone")
            << kExchangeHeader + "1,,146.5,,,Cross,88.5,67.0,025,NN,754,->Tone,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|67.0|OFF|HIGH|W|ON"} << QStringList{} << none;
        // Duplex off leaves the transmit frequency and tone empty, and the tone given for
        // transmission is reported at rToneFreq since there is nothing to send it on.
        QTest::newRow("duplex off: receive only")
            << kExchangeHeader + "1,,146.5,off,0.6,Tone,88.5,,,,,,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000||OFF||HIGH|W|ON"}
            << QStringList{"2:rToneFreq:the channel has no transmit frequency"} << none;
        // Each field the radio cannot hold is reported on its own and the channel is still set:
        // tone 69.4 leaves the transmit tone OFF, and Name, TStep and Comment have no place; the
        // empty fields raise nothing.
        QTest::newRow("name, step, comment and tone the radio lacks reported")
            << kExchangeHeader + "2,RPT,146.5,,,Tone,69.4,,,,,,FM,5.00,,,club,,,,\r\n"
            << QStringList{"2:146.50000|146.50000|OFF|OFF|HIGH|W|ON"}
            << QStringList{"2:rToneFreq:a tone the radio lacks",
                           "2:Name:the radio keeps no channel names",
                           "2:TStep:the radio keeps no tuning step",
                           "2:Comment:the radio keeps no such field"}
            << none;
        // With {16, 136, 175}: 446.0 is out of band, so channel 1 is not set; 170.0 + 6.0 = 176 is
        // out of band for transmit only, so channel 2 keeps its receive frequency with empty
        // transmit cells; location 17 is past the 16 channels.
        QTest::newRow("out-of-band receive, transmit and rows past the count")
            << kExchangeHeader +
                   "1,,446.0,,,,,,,,,,FM,,,,,,,,\r\n"
                   "2,,170.0,+,6.0,,,,,,,,FM,,,,,,,,\r\n"
                   "17,,146.0,,,,,,,,,,FM,,,,,,,,\r\n"
            << QStringList{"2:170.00000||OFF||HIGH|W|ON"}
            << QStringList{"2:Frequency:outside the radio's band",
                           "3:Offset:outside the radio's band",
                           "4:Location:beyond the radio's channel count"}
            << none;
        // An offset of 1e400 is reported as an unknown value, while 99999999999999999999999 as a
        // split frequency is reported out of band; either way the receive frequency stays and the
        // transmit cells are empty.
        QTest::newRow("absurd offset")
            << kExchangeHeader +
                   "1,,146.5,+,1e400,,,,,,,,FM,,,,,,,,\r\n"
                   "2,,146.5,split,99999999999999999999999,,,,,,,,FM,,,,,,,,\r\n"
            << QStringList{"1:146.50000||OFF||HIGH|W|ON", "2:146.50000||OFF||HIGH|W|ON"}
            << QStringList{"2:Offset:a value this program does not know",
                           "3:Offset:outside the radio's band"}
            << none;
        // Each unusable value is reported but the channel is still set: AM leaves W, the unknown
        // Skip P leaves scan ON and power 5.0W leaves HIGH.
        QTest::newRow("AM mode, odd power, P skip")
            << kExchangeHeader + "1,,146.5,,,,,,,,,,AM,,P,5.0W,,,,,\r\n"
            << QStringList{"1:146.50000|146.50000|OFF|OFF|HIGH|W|ON"}
            << QStringList{"2:Mode:the radio has FM and NFM only",
                           "2:Skip:a value this program does not know",
                           "2:Power:a value this program does not know"}
            << none;
        QTest::newRow("a location twice")
            << QByteArray("Location,Frequency\r\n1,146\r\n1,147\r\n")
            << QStringList{"1:147.00000|147.00000|OFF|OFF|HIGH|W|ON"}
            << QStringList{"3::channel given twice; the later line is used"} << none;
        // In the grid form an empty TX Frequency cell stays empty instead of copying the receive
        // frequency, an all-empty row still yields channel 2 with empty cells, and the encode tone
        // 99.9 is not a choice, so it becomes OFF and is reported under the header's own column
        // name.
        QTest::newRow("grid form with an empty channel and a bad cell")
            << QByteArray(
                   "Channel,RX Frequency,TX Frequency,CTCSS/DCS Dec,CTCSS/DCS Enc,TX Power,"
                   "W/N,PTT-ID,BusyLock,Scan_Add,Scrambler,SigCode\r\n"
                   "1,146.52000,,D023I,,LOW,N,BOT,ON,OFF,2,3\r\n"
                   "2,,,,,,,,,,,\r\n"
                   "3,150.00000,151.00000,67.0,99.9,HIGH,W,OFF,OFF,ON,OFF,1\r\n")
            << QStringList{"1:146.52000||D023I||LOW|N|OFF", "2:||||||",
                           "3:150.00000|151.00000|67.0|OFF|HIGH|W|ON"}
            << QStringList{"4:CTCSS/DCS Enc:not one of the column's choices"} << none;
        // The grid header is recognised in Chinese and in any order; with no TX Frequency column
        // the transmit frequency copies 140 and the other absent columns take defaults.
        QTest::newRow("grid form, Chinese header, columns reordered")
            << QString("接收频率(MHZ),信道号\r\n140,5\r\n").toUtf8()
            << QStringList{"5:140.00000|140.00000|OFF|OFF|HIGH|W|ON"} << QStringList{} << none;
        // The bytes of a binary file fail the whole import as not text, with no channels and no
        // issues.
        QTest::newRow("not CSV") << QByteArray(
                                        "\x7F"
                                        "ELF\x02\x01",
                                        6)
                                 << QStringList{} << QStringList{}
                                 << QString("the file is not a text file");
        // Line breaks alone make an empty file.
        QTest::newRow("empty") << QByteArray("\r\n\r\n") << QStringList{} << QStringList{}
                               << QString("the file is empty");
        // An unrecognised first line fails with a text that names both header forms.
        QTest::newRow("unknown header")
            << QByteArray("a,b,c\r\n1,2,3\r\n") << QStringList{} << QStringList{}
            << QString(
                   "the first line is not a known channel header "
                   "(Channel, RX Frequency, ... or Location, Name, "
                   "Frequency, ...)");
        // When every row is dropped the import fails, yet the issue that dropped the row is still
        // listed.
        QTest::newRow("no usable row")
            << kExchangeHeader + "1,,900.0,,,,,,,,,,FM,,,,,,,,\r\n"
            << QStringList{} << QStringList{"2:Frequency:outside the radio's band"}
            << QString("the file holds no usable channel");
    }
    void importPreview() {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, issues);
        QFETCH(QString, failure);
        // {16, 136, 175} gives the channel count and the band limits that the cases rely on, such
        // as location 17 and 176 MHz falling outside.
        const ChannelImportPreview preview =
            PreviewChannelCsv(std::string_view(csv.constData(), csv.size()), {16, 136, 175});
        QCOMPARE(Channels(preview), channels);
        QCOMPARE(Issues(preview), issues);
        // failure is optional; when absent it compares as an empty QString, which the table gives
        // as none.
        QCOMPARE(preview.failure ? Q(preview.failure->english) : QString(), failure);
    }

    // Every cell the grid can hold, written out and read back.
    void exportReadsBackWithoutLoss() {
        // Sixteen rows; rows 0, 1, 2 and 4 hold channels covering both band edges 136 and 175, an
        // empty transmit frequency, the padded " D023N   " and various choices, while the rest
        // keep empty cells.
        ChannelRows rows(16);
        rows[0] = {"1", "146.52000", "146.52000", " D023N   ", "D023N", "HIGH",
                   "W", "OFF",       "OFF",       "ON",        "OFF",   "1"};
        rows[1] = {"2", "136.00000", "", "67.0", "", "LOW", "N", "BOTH", "ON", "OFF", "4", "8"};
        rows[2] = {"3", "175.00000", "140.12500", "254.1", "D754I", "HIGH",
                   "W", "EOT",       "OFF",       "OFF",   "15",    ""};
        rows[4] = {"5", "150.00000", "150.00000", "OFF", "",    "HIGH",
                   "N", "BOT",       "ON",        "ON",  "OFF", "15"};
        // Every row, the empty ones too, gets its channel number 1 to 16 in cell 0, so all 16 must
        // come back.
        for (std::size_t n = 0; n < rows.size(); ++n)
            rows[n][0] = std::to_string(n + 1);
        const std::string csv = ExportChannelCsv(rows);
        QVERIFY(
            Q(csv).startsWith("Channel,RX Frequency,TX Frequency,CTCSS/DCS Dec,CTCSS/DCS Enc,TX "
                              "Power,W/N,PTT-ID,BusyLock,Scan_Add,Scrambler,SigCode\r\n"));
        const ChannelImportPreview preview = PreviewChannelCsv(csv, {16, 136, 175});
        QVERIFY(!preview.failure);
        // The joined issue list is printed when the check fails.
        QVERIFY2(preview.issues.empty(), qPrintable(Issues(preview).join("; ")));
        QCOMPARE(int(preview.channels.size()), 16);
        for (std::size_t n = 0; n < rows.size(); ++n)
            for (std::size_t c = 0; c < kChannelRowCells; ++c)
                QCOMPARE(Q(preview.channels[n].row[c]), Q(Trim(rows[n][c])));
    }

    // Each issue says how much it matters: no channel, a value not carried, or a field the
    // radio has no place for.
    void issueSeverities() {
        const QByteArray csv = kExchangeHeader +
                               "1,Home,146.5,,,Tone,69.4,,,,,,FM,5.00,,,,,,,\r\n"
                               "2,,900.0,,,,,,,,,,FM,,,,,,,,\r\n"
                               "99,,146.0,,,,,,,,,,FM,,,,,,,,\r\n";
        const ChannelImportPreview preview =
            PreviewChannelCsv(std::string_view(csv.constData(), csv.size()), {16, 136, 175});
        QList<int> severities;
        for (const auto& issue : preview.issues)
            severities << int(issue.severity);
        QCOMPARE(Issues(preview), QStringList({"2:rToneFreq:a tone the radio lacks",
                                               "2:Name:the radio keeps no channel names",
                                               "2:TStep:the radio keeps no tuning step",
                                               "3:Frequency:outside the radio's band",
                                               "4:Location:beyond the radio's channel count"}));
        // The lacking tone is ValueDropped since the channel is still set without it, Name and
        // TStep are NotKept, and the out-of-band row and the location past the count are
        // ChannelNotSet.
        QCOMPARE(severities,
                 QList<int>({int(ImportSeverity::ValueDropped), int(ImportSeverity::NotKept),
                             int(ImportSeverity::NotKept), int(ImportSeverity::ChannelNotSet),
                             int(ImportSeverity::ChannelNotSet)}));
    }
};

ORVEX_TEST_APPLESS_MAIN(ChannelCsvTest)
#include "tst_channel_csv.moc"
