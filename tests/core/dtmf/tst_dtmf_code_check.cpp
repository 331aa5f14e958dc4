/*
 * Table-driven checks of the DTMF code rules: CheckDtmfCode sorts a UTF-8 string into passing, too
 * long or holding a bad character, DtmfCheckMessage turns a failing result into a bilingual
 * message, and DtmfCodeIsChecked says which code boxes go through the check. The rows show that
 * length is counted in characters, not bytes, that six or more characters report TooLong even when
 * they are also bad, and that nothing is trimmed, so a blank counts toward the length and is also
 * a bad character.
 */
#include <QtTest>

#include "core/dtmf/DtmfCodeCheck.h"
#include "support/TestMain.h"

using namespace orvex;

// Both enums are used as test columns, so QTest needs them registered as meta-types before
// addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(orvex::DtmfCheck)
Q_DECLARE_METATYPE(orvex::DtmfCode)

class DtmfCodeCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void check_data() {
        QTest::addColumn<QByteArray>("text");  // UTF-8
        QTest::addColumn<DtmfCheck>("check");
        QTest::newRow("empty") << QByteArray("") << DtmfCheck::Passes;
        QTest::newRow("one digit") << QByteArray("0") << DtmfCheck::Passes;
        QTest::newRow("five digits") << QByteArray("12345") << DtmfCheck::Passes;
        QTest::newRow("every letter") << QByteArray("ABCD") << DtmfCheck::Passes;
        QTest::newRow("star and hash") << QByteArray("*#9") << DtmfCheck::Passes;
        QTest::newRow("default ANI") << QByteArray("A803") << DtmfCheck::Passes;

        // Length is tested first: any text of six or more characters is TooLong whatever it holds,
        // as the lower-case and invalid-byte rows show.
        QTest::newRow("six digits") << QByteArray("123456") << DtmfCheck::TooLong;
        QTest::newRow("five and a blank") << QByteArray("12345 ") << DtmfCheck::TooLong;
        QTest::newRow("six bad characters win as too long")
            << QByteArray("abcdef") << DtmfCheck::TooLong;
        QTest::newRow("six Chinese characters") << QByteArray("码码码码码码") << DtmfCheck::TooLong;
        // Each 0xFF byte is invalid UTF-8 yet still counts as one character, so six of them reach
        // the length limit.
        QTest::newRow("six broken bytes")
            << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF") << DtmfCheck::TooLong;

        // Only 0-9, capital A-D, '*' and '#' pass; any other character in text of five or fewer
        // characters gives BadCharacter.
        QTest::newRow("lower-case a") << QByteArray("a") << DtmfCheck::BadCharacter;
        QTest::newRow("lower-case d among digits") << QByteArray("12d") << DtmfCheck::BadCharacter;
        QTest::newRow("blank") << QByteArray(" ") << DtmfCheck::BadCharacter;
        QTest::newRow("E") << QByteArray("E") << DtmfCheck::BadCharacter;
        QTest::newRow("inner blank") << QByteArray("1 2") << DtmfCheck::BadCharacter;
        QTest::newRow("trailing blank") << QByteArray("1234 ") << DtmfCheck::BadCharacter;
        QTest::newRow("Chinese character") << QByteArray("码") << DtmfCheck::BadCharacter;
        // Fifteen bytes, but five characters: not too long.
        QTest::newRow("five Chinese characters")
            << QByteArray("码码码码码") << DtmfCheck::BadCharacter;
        QTest::newRow("full-width digit") << QByteArray("１") << DtmfCheck::BadCharacter;
        QTest::newRow("broken byte") << QByteArray("1\xFF") << DtmfCheck::BadCharacter;
        // The explicit size 3 keeps the embedded NUL, where the char-pointer constructor would
        // stop, giving the bytes '1', NUL, '2'.
        QTest::newRow("NUL") << QByteArray("1\0002", 3) << DtmfCheck::BadCharacter;
    }
    void check() {
        QFETCH(QByteArray, text);
        QFETCH(DtmfCheck, check);
        // The view takes its length from the array rather than from a terminating NUL, so the NUL
        // row reaches the check whole.
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        QCOMPARE(CheckDtmfCode(view), check);
    }

    // Each failure shows its own message, and passing shows none.
    void messages_data() {
        QTest::addColumn<DtmfCheck>("check");
        QTest::addColumn<QString>("englishMark");
        QTest::addColumn<QString>("chineseMark");
        QTest::newRow("too long") << DtmfCheck::TooLong << "Max 5"
                                  << "最大为 5 位";
        QTest::newRow("bad character") << DtmfCheck::BadCharacter << "0 to 9"
                                       << "0 - 9";
    }
    void messages() {
        QFETCH(DtmfCheck, check);
        QFETCH(QString, englishMark);
        QFETCH(QString, chineseMark);
        const Bilingual message = DtmfCheckMessage(check);
        // Selector 0 yields the English text and -1 the Chinese; each is searched for a mark
        // rather than compared whole.
        QVERIFY(QString::fromStdString(message.str(0)).contains(englishMark));
        QVERIFY(QString::fromStdString(message.str(-1)).contains(chineseMark));
        const Bilingual passes = DtmfCheckMessage(DtmfCheck::Passes);
        QVERIFY(passes.english.empty() && passes.chinese.empty());
    }

    void onlyTheControlIdsGoUnchecked_data() {
        QTest::addColumn<DtmfCode>("code");
        QTest::addColumn<bool>("checked");
        // Row names are the controls of the code boxes; the seven codes from ANI to Revive are
        // checked, and the master and vice IDs are not.
        QTest::newRow("Text_Ani") << DtmfCode::Ani << true;
        QTest::newRow("Text_BJ") << DtmfCode::Alarm << true;
        QTest::newRow("Text_XC") << DtmfCode::Inspection << true;
        QTest::newRow("Text_JT") << DtmfCode::Monitor << true;
        QTest::newRow("Text_YY") << DtmfCode::Stun << true;
        QTest::newRow("Text_YB") << DtmfCode::Kill << true;
        QTest::newRow("Text_KJ") << DtmfCode::Revive << true;
        QTest::newRow("Text_MID") << DtmfCode::MasterId << false;
        QTest::newRow("Text_SID") << DtmfCode::ViceId << false;
    }
    void onlyTheControlIdsGoUnchecked() {
        QFETCH(DtmfCode, code);
        QFETCH(bool, checked);
        QCOMPARE(DtmfCodeIsChecked(code), checked);
    }
};

ORVEX_TEST_APPLESS_MAIN(DtmfCodeCheckTest)
#include "tst_dtmf_code_check.moc"
