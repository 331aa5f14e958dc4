/*
 * Checks the option-list tables in both languages: each list's item count, its default position in
 * the table and in DefaultOptionSettings, chosen item texts, every item of the numbered runs, and
 * the band limits and flags the default settings hold. Each `_data` slot builds rows, and QtTest
 * runs the slot of the same name once per row, which reads the row with QFETCH. Item reads one
 * entry through OptionListItems, the same call the size and run checks use.
 */
#include <QtTest>

#include "core/options/OptionDefaults.h"
#include "core/options/OptionLists.h"
#include "support/TestMain.h"

using namespace orvex;

// Without this declaration OptionList could not be a QTest column type, so addColumn<OptionList>
// and QFETCH(OptionList, ...) would not compile.
Q_DECLARE_METATYPE(orvex::OptionList)

namespace {

// Language flags as OptionListItems takes them: 0 gives English, and the items test shows that any
// other value, -1 here, gives Chinese.
constexpr int kEnglish = 0;
constexpr int kChinese = -1;

// A position outside the list returns "<no item>" instead of indexing past the vector, so a wrong
// position fails the QCOMPARE with a readable value.
QString Item(OptionList list, int position, int languageFlag) {
    const auto items = OptionListItems(list, languageFlag);
    if (position < 0 || position >= static_cast<int>(items.size())) return "<no item>";
    return QString::fromStdString(items[static_cast<std::size_t>(position)]);
}

}  // namespace

// QtTest runs the private slots in declaration order, and each `_data` slot supplies the rows for
// the test slot with the same name minus that suffix.
class OptionListsTest : public QObject {
    Q_OBJECT

  private slots:
    void sizesAndDefaults_data() {
        QTest::addColumn<OptionList>("list");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("defaultPosition");
        // Each row gives a list's item count and the position it starts on; for Tot that is 40
        // items with default 7, which the items test shows is "120".
        QTest::newRow("Tot") << OptionList::Tot << 40 << 7;
        QTest::newRow("Toa") << OptionList::Toa << 11 << 10;
        QTest::newRow("SqlLe") << OptionList::SqlLe << 10 << 5;
        QTest::newRow("VoiceSetup") << OptionList::VoiceSetup << 5 << 3;
        QTest::newRow("VoiceChann") << OptionList::VoiceChann << 5 << 1;
        QTest::newRow("Vox") << OptionList::Vox << 11 << 0;
        QTest::newRow("Save") << OptionList::Save << 5 << 2;
        QTest::newRow("ScanVoice") << OptionList::ScanVoice << 2 << 1;
        QTest::newRow("ScRev") << OptionList::ScRev << 3 << 0;
        QTest::newRow("PttLt") << OptionList::PttLt << 31 << 10;
        QTest::newRow("Tdr") << OptionList::Tdr << 2 << 1;
        QTest::newRow("Abr") << OptionList::Abr << 6 << 3;
        QTest::newRow("TdrBeep") << OptionList::TdrBeep << 2 << 1;
        QTest::newRow("Prich") << OptionList::Prich << 16 << 0;
        QTest::newRow("Lock") << OptionList::Lock << 2 << 0;
        QTest::newRow("AutoLk") << OptionList::AutoLk << 2 << 0;
        QTest::newRow("Bcl") << OptionList::Bcl << 2 << 0;
        QTest::newRow("Beep") << OptionList::Beep << 2 << 1;
        QTest::newRow("PF1") << OptionList::PF1 << 7 << 1;
        QTest::newRow("PF2") << OptionList::PF2 << 7 << 2;
        QTest::newRow("Moni") << OptionList::Moni << 2 << 0;
        QTest::newRow("Stdtmf") << OptionList::Stdtmf << 2 << 1;
        QTest::newRow("Emech") << OptionList::Emech << 16 << 15;
    }
    // Checks the count three ways and the default two ways, so the size table, both text tables,
    // the list's own default and the default settings must all agree.
    void sizesAndDefaults() {
        QFETCH(OptionList, list);
        QFETCH(int, size);
        QFETCH(int, defaultPosition);
        QCOMPARE(OptionListSize(list), size);
        QCOMPARE(OptionListItems(list, kEnglish).size(), static_cast<std::size_t>(size));
        // The Chinese table must have as many items as the English one, so one position means the
        // same setting in both languages.
        QCOMPARE(OptionListItems(list, kChinese).size(), static_cast<std::size_t>(size));
        QCOMPARE(OptionListOf(list).defaultPosition, defaultPosition);
        // The lists array is indexed by the enum's value, so the enumerators of OptionList must
        // stay in the order of that array; the VHF band used here must not change any list
        // default.
        QCOMPARE(DefaultOptionSettings(136, 175).lists[static_cast<std::size_t>(list)],
                 defaultPosition);
    }

    void items_data() {
        QTest::addColumn<OptionList>("list");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        // Tot counts up in 15 s steps from 15, so position 7 gives 15 + 7 × 15 = 120 and the last,
        // 39, gives 600.
        QTest::newRow("Tot first") << OptionList::Tot << 0 << "15"
                                   << "15";
        QTest::newRow("Tot default") << OptionList::Tot << 7 << "120"
                                     << "120";
        QTest::newRow("Tot last") << OptionList::Tot << 39 << "600"
                                  << "600";
        // PttLt counts up by 100 from 0, so position 10 is 1000 and position 30 is 3000.
        QTest::newRow("PttLt default") << OptionList::PttLt << 10 << "1000"
                                       << "1000";
        QTest::newRow("PttLt last") << OptionList::PttLt << 30 << "3000"
                                    << "3000";
        // Chinese texts differ from list to list for the same meaning: OFF is "关" here but "关闭"
        // for ScanVoice, so each list's own table is checked.
        QTest::newRow("Vox off") << OptionList::Vox << 0 << "关"
                                 << "OFF";
        QTest::newRow("Vox level 1") << OptionList::Vox << 1 << "1"
                                     << "1";
        QTest::newRow("Save off") << OptionList::Save << 0 << "关"
                                  << "OFF";
        QTest::newRow("Save 1:4") << OptionList::Save << 4 << "1:4"
                                  << "1:4";
        QTest::newRow("ScanVoice off") << OptionList::ScanVoice << 0 << "关闭"
                                       << "OFF";
        QTest::newRow("ScanVoice on") << OptionList::ScanVoice << 1 << "开启"
                                      << "ON";
        QTest::newRow("ScRev time") << OptionList::ScRev << 0 << "时间"
                                    << "TO";
        QTest::newRow("ScRev carrier") << OptionList::ScRev << 1 << "载波"
                                       << "CO";
        QTest::newRow("ScRev search") << OptionList::ScRev << 2 << "搜索"
                                      << "SE";
        QTest::newRow("VoiceSetup off") << OptionList::VoiceSetup << 0 << "关"
                                        << "OFF";
        // The voice lists share the pattern off, then Chinese and English voices; VoiceChann
        // position 4 shows the same English woman's voice text as a fifth VoiceSetup item would.
        QTest::newRow("VoiceSetup man Chinese") << OptionList::VoiceSetup << 1 << "中文男声"
                                                << "man's voice in Chinese";
        QTest::newRow("VoiceSetup man English") << OptionList::VoiceSetup << 2 << "英文男声"
                                                << "man's voice in English";
        QTest::newRow("VoiceSetup woman Chinese") << OptionList::VoiceSetup << 3 << "中文女声"
                                                  << "woman's voice in Chinese";
        QTest::newRow("VoiceChann woman English") << OptionList::VoiceChann << 4 << "英文女声"
                                                  << "woman's voice in English";
        QTest::newRow("PF1 off") << OptionList::PF1 << 0 << "关"
                                 << "OFF";
        QTest::newRow("PF1 alarm") << OptionList::PF1 << 2 << "报警"
                                   << "Alarm";
        // The comparison is exact, so the trailing and doubled spaces in these English texts must
        // stay as they are.
        QTest::newRow("PF1 PTT-ID") << OptionList::PF1 << 3 << "发码关闭与开启"
                                    << "PTT-ID Switch ";
        QTest::newRow("PF1 scrambler") << OptionList::PF1 << 4 << "扰频关闭与开启"
                                       << "SCR  Switch ";
        QTest::newRow("PF2 scan") << OptionList::PF2 << 1 << "扫描"
                                  << "Scan";
        QTest::newRow("PF2 VOX") << OptionList::PF2 << 5 << "声控关闭与开启"
                                 << "VOX  Switch ";
        QTest::newRow("PF2 tones") << OptionList::PF2 << 6 << "哑音关闭与开启"
                                   << "CTCSS And DCS Switch ";
        // Moni has two items: position 0 is monitoring while the key is held and 1 is monitoring
        // on a single press.
        QTest::newRow("Moni held") << OptionList::Moni << 0 << "按住监听"
                                   << "monitor when always press";
        QTest::newRow("Moni toggled") << OptionList::Moni << 1 << "按动监听"
                                      << "monitor when press one time";
        QTest::newRow("Lock on") << OptionList::Lock << 1 << "开启"
                                 << "ON";
        QTest::newRow("Prich first") << OptionList::Prich << 0 << "CH 1"
                                     << "CH 1";
        QTest::newRow("Prich last") << OptionList::Prich << 15 << "CH 16"
                                    << "CH 16";
        QTest::newRow("Emech last") << OptionList::Emech << 15 << "CH 16"
                                    << "CH 16";
    }
    void items() {
        QFETCH(OptionList, list);
        QFETCH(int, position);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QCOMPARE(Item(list, position, kChinese), chinese);
        QCOMPARE(Item(list, position, kEnglish), english);
        QCOMPARE(Item(list, position, 1), chinese);  // any flag but 0 is Chinese
    }

    // Every item of a numbered run, not only its ends.
    void numberedItems_data() {
        QTest::addColumn<OptionList>("list");
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("firstNumber");
        QTest::addColumn<int>("step");
        // Each row requires the item at position p to be prefix + (firstNumber + (p −
        // fromPosition) × step), up to the list's last item.
        QTest::newRow("Tot, seconds") << OptionList::Tot << 0 << "" << 15 << 15;
        QTest::newRow("Toa, seconds") << OptionList::Toa << 0 << "" << 0 << 1;
        QTest::newRow("SqlLe, levels") << OptionList::SqlLe << 0 << "" << 0 << 1;
        // Vox starts the run at position 1 because position 0 is OFF.
        QTest::newRow("Vox, levels after OFF") << OptionList::Vox << 1 << "" << 1 << 1;
        QTest::newRow("PttLt, milliseconds") << OptionList::PttLt << 0 << "" << 0 << 100;
        QTest::newRow("Abr") << OptionList::Abr << 0 << "" << 0 << 1;
        // Prich and Emech number their channels from 1, so position 15, the last of 16, must read
        // "CH 16".
        QTest::newRow("Prich, channels") << OptionList::Prich << 0 << "CH " << 1 << 1;
        QTest::newRow("Emech, channels") << OptionList::Emech << 0 << "CH " << 1 << 1;
    }
    void numberedItems() {
        QFETCH(OptionList, list);
        QFETCH(int, fromPosition);
        QFETCH(QString, prefix);
        QFETCH(int, firstNumber);
        QFETCH(int, step);
        // Both language tables are walked, so the numbered items must be the same text in Chinese
        // and English.
        for (const int flag : {kEnglish, kChinese}) {
            const auto items = OptionListItems(list, flag);
            for (int position = fromPosition; position < static_cast<int>(items.size());
                 ++position) {
                // For Tot at position 39: 15 + (39 − 0) × 15 = 600.
                const int number = firstNumber + (position - fromPosition) * step;
                QCOMPARE(QString::fromStdString(items[static_cast<std::size_t>(position)]),
                         prefix + QString::number(number));
            }
        }
    }

    void defaultSettings_data() {
        QTest::addColumn<double>("bandLow");
        QTest::addColumn<double>("bandHighHeld");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // The lower limit is bandLow as a whole number and the upper one is one below
        // bandHighHeld, so 175 gives "174", 471 gives "470" and 89 gives "88", with no padding to
        // three digits.
        QTest::newRow("VHF") << 136.0 << 175.0 << "136"
                             << "174";
        QTest::newRow("UHF") << 400.0 << 471.0 << "400"
                             << "470";
        QTest::newRow("two-digit band") << 66.0 << 89.0 << "66"
                                        << "88";
    }
    void defaultSettings() {
        QFETCH(double, bandLow);
        QFETCH(double, bandHighHeld);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        const OptionSettings settings = DefaultOptionSettings(bandLow, bandHighHeld);
        // Indexes the limits array by the OptionLimit value, so the enumerators must match that
        // array's order.
        const auto limit = [&](OptionLimit box) {
            return QString::fromStdString(settings.limits[static_cast<std::size_t>(box)]);
        };
        // Receive and transmit limits must both hold the same band.
        QCOMPARE(limit(OptionLimit::RxLower), lower);
        QCOMPARE(limit(OptionLimit::RxUpper), upper);
        QCOMPARE(limit(OptionLimit::TxLower), lower);
        QCOMPARE(limit(OptionLimit::TxUpper), upper);
        // The four flags are expected as true, false, true, false for every band in the rows.
        QCOMPARE(settings.flags, (std::array<bool, 4>{true, false, true, false}));
    }
};

ORVEX_TEST_APPLESS_MAIN(OptionListsTest)
#include "tst_option_lists.moc"
