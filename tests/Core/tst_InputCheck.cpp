/*
 * Tests free functions that check or convert text typed in or received: IP addresses, net masks,
 * MAC addresses, forbidden characters, GBK bytes, URLs, codec numbers, file sizes and month/day
 * pairs. Each test slot except nullGbk is fed by the slot of the same name ending in _data, which
 * Qt Test runs first; the row label then shows up in a failure. Several tables hold one column per
 * function for the same text, so that a row shows where related checks agree and where they part.
 * The rows also record how lenient a check is, so a change in an expected value is a change in
 * what callers may rely on. The one state shared between rows is the default locale, which
 * fileSize changes and puts back.
 */
#include "Core/InputCheck.h"
#include "TestSupport.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTextCodec>

using namespace OstraGUIToolkit;

class TestInputCheck : public QObject
{
    Q_OBJECT

private slots:
    void ipv4_data();
    void ipv4();
    void ipToFullString_data();
    void ipToFullString();
    void fullStringToIP_data();
    void fullStringToIP();
    void netMask_data();
    void netMask();
    void ipv4Multicast_data();
    void ipv4Multicast();
    void ipv6_data();
    void ipv6();
    void multicast_data();
    void multicast();
    void macAddress_data();
    void macAddress();
    void inputValid_data();
    void inputValid();
    void gbk_data();
    void gbk();
    void nullGbk();
    void url_data();
    void url();
    void deviceCodec_data();
    void deviceCodec();
    void fileSize_data();
    void fileSize();
    void monthValid_data();
    void monthValid();
};

void TestInputCheck::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ip4");
    QTest::addColumn<bool>("hostAddress");
    QTest::addColumn<bool>("classAToC");

    QTest::newRow("lowest") << "0.0.0.0" << true << false << false;
    QTest::newRow("highest") << "255.255.255.255" << true << false << false;
    QTest::newRow("host") << "192.168.1.1" << true << true << true;
    QTest::newRow("network") << "192.168.1.0" << true << false << true;
    QTest::newRow("broadcast") << "192.168.1.255" << true << false << true;
    QTest::newRow("first 0") << "0.1.2.3" << true << true << false;
    QTest::newRow("class D") << "224.0.0.1" << true << true << false;
    QTest::newRow("last of class C") << "223.255.255.254" << true << true << true;
    QTest::newRow("first of class A") << "1.0.0.1" << true << true << true;
    QTest::newRow("leading zeros") << "010.001.01.1" << true << true << true;
    QTest::newRow("three parts") << "1.2.3" << false << false << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << false << false;
    QTest::newRow("empty part") << "1..3.4" << false << false << false;
    QTest::newRow("trailing dot") << "1.2.3.4." << false << false << false;
    QTest::newRow("part above 255") << "1.2.3.256" << false << false << false;
    QTest::newRow("letters") << "a.b.c.d" << false << false << false;
    QTest::newRow("trailing letter") << "1.2.3.4a" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
    // Number parsers such as QString::toInt skip surrounding white space and accept a sign, so the
    // rows from here to the plus and minus signs need a check on the characters themselves, not
    // just on the converted value.
    QTest::newRow("leading space") << " 1.2.3.4" << false << false << false;
    QTest::newRow("space in part") << "1.2 .3.4" << false << false << false;
    QTest::newRow("plus sign") << "+1.2.3.4" << false << false << false;
    QTest::newRow("minus sign") << "1.2.3.-4" << false << false << false;
    QTest::newRow("trailing newline") << "1.2.3.4\n" << false << false << false;
    QTest::newRow("hex prefix") << "0x1.2.3.4" << false << false << false;
    QTest::newRow("overflow") << "1.99999999999.3.4" << false << false << false;
    QTest::newRow("wraps to 1") << "4294967297.0.0.1" << false << false << false;
    // U+0661 is a decimal digit to Unicode-aware tests such as QChar::isDigit, or \d with Unicode
    // properties on. Just the ASCII digits 0 to 9 may count.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0661.2.3.4") << false << false << false;
}

void TestInputCheck::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, ip4);
    QFETCH(bool, hostAddress);
    QFETCH(bool, classAToC);

    QCOMPARE(ParseIp4(text), ip4);
    QCOMPARE(ParseIp4Detach0(text), hostAddress);
    QCOMPARE(IsAvailableIpv4(text), classAToC);
}

void TestInputCheck::ipToFullString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("full");

    // Each part is widened to three digits: 10 becomes 010, 0 becomes 000 and 200 stays as it is.
    QTest::newRow("padded") << "10.0.1.200" << "010.000.001.200";
    QTest::newRow("zeros") << "0.0.0.0" << "000.000.000.000";
    QTest::newRow("three digits") << "255.255.255.255" << "255.255.255.255";
    QTest::newRow("already padded") << "010.000.001.200" << "010.000.001.200";
    // Four digits shrink to three, so padding the text alone is not enough: surplus zeros have to
    // go as well.
    QTest::newRow("extra zeros") << "0010.1.2.3" << "010.001.002.003";
    // Refused input gives a null string, not merely an empty one.
    QTest::newRow("three parts") << "1.2.3" << QString();
    QTest::newRow("part above 255") << "1.2.3.256" << QString();
    QTest::newRow("leading space") << " 1.2.3.4" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestInputCheck::ipToFullString()
{
    QFETCH(QString, text);
    QFETCH(QString, full);

    const QString result = IPToFullString(text);
    QCOMPARE(result, full);
    // QCOMPARE treats a null and an empty QString as equal, so the null state needs its own
    // comparison.
    QCOMPARE(result.isNull(), full.isNull());
    if (!full.isNull())
        QCOMPARE(FullStringToIP(result), FullStringToIP(text));
}

void TestInputCheck::fullStringToIP_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");

    QTest::newRow("padded") << "010.000.001.200" << "10.0.1.200";
    // A part made of zeros keeps one of them, so it never turns into an empty part.
    QTest::newRow("all zeros") << "000.000.000.000" << "0.0.0.0";
    QTest::newRow("plain") << "192.168.1.1" << "192.168.1.1";
    QTest::newRow("zero inside kept") << "100.020.003.030" << "100.20.3.30";
    // The parts are not checked as numbers: leading zeros go and the rest stays, so 00a becomes a
    // and 0b becomes b. A caller that needs a valid address has to check it separately.
    QTest::newRow("not checked") << "00a.0b.000.1" << "a.b.0.1";
    QTest::newRow("empty part kept") << "1..02.3" << "1..2.3";
    // Stripping happens with exactly four parts. With three, five or no dots the text comes back
    // unchanged, zeros included. The empty part in the row above still counts as one of four.
    QTest::newRow("three parts") << "010.000.001" << "010.000.001";
    QTest::newRow("five parts") << "010.000.001.002.003" << "010.000.001.002.003";
    QTest::newRow("no dots") << "0010" << "0010";
    QTest::newRow("empty") << "" << "";
}

void TestInputCheck::fullStringToIP()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);

    QCOMPARE(FullStringToIP(text), plain);
}

void TestInputCheck::netMask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mask");

    // Every prefix length: 0 to 30 are masks, 31 and 32 leave no host.
    for (int prefix = 0; prefix <= 32; ++prefix) {
        // Shifting a 32-bit value by 32 is undefined in C++, hence the separate case for prefix 0.
        // For prefix 20 the shift is 12, which gives 0xfffff000 and the text 255.255.240.0.
        const quint32 bits = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
        const QString text = QStringLiteral("%1.%2.%3.%4")
                                 .arg(bits >> 24)
                                 .arg((bits >> 16) & 0xff)
                                 .arg((bits >> 8) & 0xff)
                                 .arg(bits & 0xff);
        QTest::addRow("/%d %s", prefix, qPrintable(text)) << text << (prefix <= 30);
    }
    QTest::newRow("hole") << "255.0.255.0" << false;
    // 253 is 11111101 in binary, a zero bit followed by a one, so the ones are not in a single
    // run.
    QTest::newRow("not contiguous") << "255.255.253.0" << false;
    // Each part has to be written in its shortest form; 00 and 010 are refused although their
    // values could occur in a mask.
    QTest::newRow("two zeros") << "255.255.255.00" << false;
    QTest::newRow("leading zero") << "255.255.255.010" << false;
    QTest::newRow("fifth part after first alternative") << "0.0.0.0.5" << false;
    QTest::newRow("digit before last alternative") << "1255.255.255.0" << false;
    // In a regular expression $ also matches just before a final newline, so it does not rule this
    // text out by itself.
    QTest::newRow("trailing newline") << "255.255.255.0\n" << false;
    QTest::newRow("leading space") << " 255.255.255.0" << false;
    QTest::newRow("three parts") << "255.255.255" << false;
    QTest::newRow("other separator") << "255,255,255,0" << false;
    QTest::newRow("empty") << "" << false;
}

void TestInputCheck::netMask()
{
    QFETCH(QString, text);
    QFETCH(bool, mask);

    QCOMPARE(IsNetMask(text), mask);
}

void TestInputCheck::ipv4Multicast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("multicast");

    QTest::newRow("first") << "224.0.0.1" << true;
    QTest::newRow("last") << "239.255.255.250" << true;
    QTest::newRow("lowest") << "224.0.0.0" << true;
    // Looser than the ParseIp4 table: whatever follows the fourth part is ignored, be it letters,
    // a port or a space. The start is strict, as the rows with a space, letter or sign in front
    // show. The first part must lie in 224 to 239.
    QTest::newRow("text after") << "224.0.0.1abc" << true;
    QTest::newRow("port after") << "239.255.255.250:1900" << true;
    QTest::newRow("space after") << "224.0.0.1 " << true;
    QTest::newRow("leading zero") << "0224.0.0.1" << true;
    QTest::newRow("above") << "240.0.0.1" << false;
    QTest::newRow("below") << "223.255.255.255" << false;
    QTest::newRow("space before") << " 224.0.0.1" << false;
    QTest::newRow("letter before") << "x224.0.0.1" << false;
    QTest::newRow("plus sign") << "+224.0.0.1" << false;
    QTest::newRow("part above 255") << "224.256.0.0" << false;
    // Digits directly after the fourth part still belong to it, so this is read as 1234 and
    // refused, not as 123 followed by ignored text.
    QTest::newRow("last part above 255") << "224.0.0.1234" << false;
    QTest::newRow("overflow") << "224.99999999999.0.0" << false;
    QTest::newRow("three parts") << "224.0.0" << false;
    QTest::newRow("empty part") << "224..0.1" << false;
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("224.0.0.\u0661") << false;
    QTest::newRow("empty") << "" << false;
}

void TestInputCheck::ipv4Multicast()
{
    QFETCH(QString, text);
    QFETCH(bool, multicast);

    QCOMPARE(ParseIpv4Multicast(text), multicast);
}

void TestInputCheck::ipv6_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ipv6");

    // A gap (::) stands for one or more zero groups and may appear once. Written groups plus the
    // gap have to fill eight places; without a gap there must be exactly eight groups.
    QTest::newRow("unspecified") << "::" << true;
    QTest::newRow("loopback") << "::1" << true;
    QTest::newRow("trailing gap") << "1::" << true;
    QTest::newRow("full") << "1:2:3:4:5:6:7:8" << true;
    QTest::newRow("documentation") << "2001:db8::8a2e:370:7334" << true;
    QTest::newRow("upper case") << "2001:DB8::FFFF" << true;
    // Seven written groups leave one place for the gap, the least it may stand for. The two rows
    // after this put such a gap at the end and at the start.
    QTest::newRow("gap for one group") << "1::2:3:4:5:6:7" << true;
    QTest::newRow("seven groups then gap") << "1:2:3:4:5:6:7::" << true;
    QTest::newRow("gap then seven groups") << "::2:3:4:5:6:7:8" << true;
    QTest::newRow("zone") << "fe80::1%eth0" << true;
    // Text after the percent sign is not held to the address rules, so its colon must not be
    // counted as a group separator.
    QTest::newRow("zone with colon") << "fe80::1%a:b" << true;
    QTest::newRow("mapped IPv4") << "::ffff:192.168.1.1" << true;
    QTest::newRow("compatible IPv4") << "::1.2.3.4" << true;
    // A dotted IPv4 tail takes the place of two groups: 6 + 2 = 8. In the next row 5 + 2 = 7
    // leaves one place for the gap.
    QTest::newRow("six groups and IPv4") << "1:2:3:4:5:6:1.2.3.4" << true;
    QTest::newRow("five groups, gap and IPv4") << "1:2:3:4:5::1.2.3.4" << true;
    QTest::newRow("four-digit groups") << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff" << true;
    QTest::newRow("leading zeros in group") << "0001:02::3" << true;

    QTest::newRow("empty") << "" << false;
    QTest::newRow("single colon") << ":" << false;
    QTest::newRow("two groups") << "1:2" << false;
    QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << false;
    // A lone colon at either end is refused; at the ends, colons are valid just as part of a gap.
    QTest::newRow("starts with one colon") << ":1:2:3:4:5:6:7" << false;
    QTest::newRow("starts with one colon before gap") << ":1::2" << false;
    QTest::newRow("ends with one colon") << "1:2:3:4:5:6:7:" << false;
    QTest::newRow("three colons") << ":::" << false;
    QTest::newRow("three colons inside") << "1:::2" << false;
    QTest::newRow("two gaps") << "1::2::3" << false;
    QTest::newRow("two gaps and IPv4") << "1::2::3:4:1.2.3.4" << false;
    QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << false;
    // Eight groups are already written, so the gap has nothing left to stand for. The next two
    // rows are the same case with the gap at the start and at the end.
    QTest::newRow("nine parts, gap inside") << "1:2:3:4::5:6:7:8" << false;
    QTest::newRow("gap then eight groups") << "::1:2:3:4:5:6:7:8" << false;
    QTest::newRow("eight groups then gap") << "1:2:3:4:5:6:7:8::" << false;
    // Six groups and the IPv4 tail make 6 + 2 = 8, so there is no room for a gap. Without the gap
    // the same parts are valid.
    QTest::newRow("gap, six groups and IPv4") << "::1:2:3:4:5:6:1.2.3.4" << false;
    QTest::newRow("gap inside, six groups and IPv4") << "1::2:3:4:5:6:1.2.3.4" << false;
    QTest::newRow("seven groups and IPv4") << "1:2:3:4:5:6:7:1.2.3.4" << false;
    QTest::newRow("group above ffff") << "10000::" << false;
    // The limit is four digits per group, whatever the value: 00001 is just 1 and is still
    // refused.
    QTest::newRow("five digits") << "::00001" << false;
    QTest::newRow("hex prefix") << "::0x1f" << false;
    QTest::newRow("not hexadecimal") << "::g" << false;
    QTest::newRow("plus sign") << "::+1" << false;
    QTest::newRow("leading space") << " ::1" << false;
    QTest::newRow("trailing space") << "::1 " << false;
    QTest::newRow("trailing newline") << "::1\n" << false;
    // A dotted part may stand just at the very end; before a gap or before another group it is
    // refused.
    QTest::newRow("IPv4 first") << "1.2.3.4::" << false;
    QTest::newRow("IPv4 inside") << "::1.2.3.4:1" << false;
    QTest::newRow("bad IPv4 tail") << "::256.1.1.1" << false;
    QTest::newRow("IPv4 alone") << "1.2.3.4" << false;
    // Cutting off the zone leaves an empty address, which is refused like the empty text above.
    QTest::newRow("zone alone") << "%eth0" << false;
    QTest::newRow("bad address before zone") << "fe80::g%eth0" << false;
}

void TestInputCheck::ipv6()
{
    QFETCH(QString, text);
    QFETCH(bool, ipv6);

    QCOMPARE(ParseIpv6(text), ipv6);
}

void TestInputCheck::multicast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ipv6Multicast");
    QTest::addColumn<bool>("multicast");

    QTest::newRow("all nodes") << "ff02::1" << true << true;
    QTest::newRow("with zone") << "ff02::1%eth0" << true << true;
    QTest::newRow("upper case") << "FF05::1:3" << true << true;
    QTest::newRow("lowest prefix") << "ff00::" << true << true;
    QTest::newRow("highest") << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff" << true << true;
    QTest::newRow("IPv4 tail") << "ff02::224.0.0.1" << true << true;
    // Here ff is the group 00ff, whose high byte is 0. Multicast needs a first group from ff00 to
    // ffff, so comparing the first two characters with "ff" would give the wrong answer.
    QTest::newRow("group 00ff") << "ff::1" << false << false;
    QTest::newRow("below prefix") << "feff::1" << false << false;
    QTest::newRow("link local") << "fe80::1" << false << false;
    QTest::newRow("unspecified") << "::" << false << false;
    // ff02 is a later group here; the gap puts zeros in the first one.
    QTest::newRow("prefix after gap") << "::ff02:1" << false << false;
    QTest::newRow("not hexadecimal") << "ff02::g" << false << false;
    QTest::newRow("three colons") << "ff02:::1" << false << false;
    // The text begins like a multicast address, but the group has five digits, so a prefix match
    // alone is not enough.
    QTest::newRow("five digits") << "ff020::1" << false << false;
    QTest::newRow("IPv4 multicast") << "224.0.0.1" << false << true;
    // The tolerance for text after an IPv4 multicast address carries over to the combined check.
    QTest::newRow("IPv4 multicast with port") << "239.255.255.250:1900" << false << true;
    QTest::newRow("IPv4 unicast") << "240.0.0.1" << false << false;
    // The embedded IPv4 address is not looked at on its own: the text is IPv6 and its first group
    // is 0.
    QTest::newRow("mapped IPv4 multicast") << "::ffff:224.0.0.1" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestInputCheck::multicast()
{
    QFETCH(QString, text);
    QFETCH(bool, ipv6Multicast);
    QFETCH(bool, multicast);

    QCOMPARE(ParseIpv6Multicast(text), ipv6Multicast);
    // In these rows the combined answer is true when the text is an IPv6 multicast address or
    // passes as an IPv4 one.
    QCOMPARE(IsMulticast(text), multicast);
    // Multicast implies a valid IPv6 address, so the two parsers may not drift apart. The reverse
    // does not hold: fe80::1 is valid without being multicast.
    if (ipv6Multicast)
        QVERIFY(ParseIpv6(text));
}

void TestInputCheck::macAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mac");

    QTest::newRow("mixed case") << "00:1A:2b:3C:4d:5E" << true;
    QTest::newRow("all f") << "ff:ff:ff:ff:ff:ff" << true;
    // Six pairs of exactly two hexadecimal digits, joined by colons, is the one accepted form.
    // Dashes, missing separators and a single digit in a pair are refused, while upper and lower
    // case may be mixed.
    QTest::newRow("dashes") << "00-1A-2B-3C-4D-5E" << false;
    QTest::newRow("missing pair") << "00:1A:2B:3C:4D" << false;
    QTest::newRow("trailing separator") << "00:1A:2B:3C:4D:5E:" << false;
    QTest::newRow("seven pairs") << "00:1A:2B:3C:4D:5E:6F" << false;
    QTest::newRow("single digit") << "0:1A:2B:3C:4D:5E" << false;
    QTest::newRow("not hexadecimal") << "00:1A:2B:3C:4D:5G" << false;
    QTest::newRow("no separators") << "001A2B3C4D5E" << false;
    QTest::newRow("trailing newline") << "00:1A:2B:3C:4D:5E\n" << false;
    QTest::newRow("leading space") << " 00:1A:2B:3C:4D:5E" << false;
    QTest::newRow("empty") << "" << false;
}

void TestInputCheck::macAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, mac);

    QCOMPARE(ParseMacAddress(text), mac);
}

void TestInputCheck::inputValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("validV2");

    // Empty text counts as valid, so a field that must be filled in needs its own check.
    QTest::newRow("empty") << "" << true << true;
    QTest::newRow("plain") << "Camera 01 (hall)" << true << true;
    QTest::newRow("chinese") << QString::fromUtf8("\u901a\u9053\u4e00") << true << true;
    QTest::newRow("dot and dash") << "a.b-c_d" << true << true;
    // The apostrophe is where the two checks differ: the first refuses it, the second lets it
    // through.
    QTest::newRow("apostrophe") << "it's" << false << true;
    // One row for each of the nine characters both checks refuse. The character is placed inside a
    // name, so a check of just the first or last character would fail.
    for (const char c : QByteArray("\\/:*?\"<>|")) {
        const QString text = QStringLiteral("name%1end").arg(QLatin1Char(c));
        QTest::addRow("%c", c) << text << false << false;
    }
}

void TestInputCheck::inputValid()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, validV2);

    QCOMPARE(IsInputValid(text), valid);
    QCOMPARE(IsInputValidV2(text), validV2);
}

void TestInputCheck::gbk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("gbk");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("ascii") << QByteArray("camera 01") << false;
    // True means that at least one two-byte pair was found, not that the whole text is GBK. The
    // rows below pin the edges: first byte 0x81 to 0xFE, second byte 0x40 to 0xFE. Plain ASCII
    // therefore gives false.
    QTest::newRow("gb2312 pair") << QByteArray("\xB0\xA1") << true;
    QTest::newRow("pair after ascii") << QByteArray("ab\xD6\xD0\xCE\xC4") << true;
    QTest::newRow("lowest pair") << QByteArray("\x81\x40") << true;
    QTest::newRow("highest pair") << QByteArray("\xFE\xFE") << true;
    QTest::newRow("from codec") << QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8("\u901a\u9053")) << true;
    // The byte after 0xB0 is the terminating zero, which is below 0x40. It ends the search, and
    // nothing beyond it may be read.
    QTest::newRow("high byte last") << QByteArray("abc\xB0") << false;
    QTest::newRow("only high byte") << QByteArray("\xB0") << false;
    QTest::newRow("lead below") << QByteArray("\x80\x40") << false;
    QTest::newRow("lead above") << QByteArray("\xFF\x40") << false;
    QTest::newRow("trail below") << QByteArray("\x81\x3F") << false;
    QTest::newRow("trail above") << QByteArray("\x81\xFF") << false;
    // The space (0x20) after 0xB0 is too low for a second byte.
    QTest::newRow("high byte, then ascii") << QByteArray("\xB0 a") << false;
    // 0xFF cannot start a pair, so the search must move on by one byte. Moving by two would land
    // on 0x40 and miss the pair 0x81 0x40.
    QTest::newRow("second of two high bytes starts pair") << QByteArray("\xFF\x81\x40") << true;
}

void TestInputCheck::gbk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, gbk);

    // The function gets a pointer without a length, so the text ends at its first zero byte.
    QCOMPARE(ParseGBK(bytes.constData()), gbk);
}

void TestInputCheck::nullGbk()
{
    // Needs its own test because constData() of a null QByteArray points to an empty string, so
    // the table's empty row never passes a null pointer.
    QVERIFY(!ParseGBK(nullptr));
}

void TestInputCheck::url_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("url") << "rtsp://10.0.0.1/live 1" << "\"rtsp://10.0.0.1/live 1\"";
    // The entity &quot; becomes a quotation mark before the text is wrapped in a pair of them. The
    // match is exact, so &QUOT; in the next row stays as it is.
    QTest::newRow("entity inside") << "a&quot;b" << "\"a\"b\"";
    QTest::newRow("entity case-sensitive") << "&QUOT;" << "\"&QUOT;\"";
    // %1 and %2 are place markers of QString::arg. They have to survive, so the text must not
    // itself be used as a pattern for a later arg call.
    QTest::newRow("placeholder kept") << "%1%2" << "\"%1%2\"";
    // Quotation marks inside are not escaped, so this gives the same result as the row with the
    // entity.
    QTest::newRow("quotation mark kept") << "a\"b" << "\"a\"b\"";
}

void TestInputCheck::url()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);

    QCOMPARE(ParseUrl(text), quoted);
}

void TestInputCheck::deviceCodec_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("name");

    // A null name stands for the locale's codec.
    static const char* const names[] = {
        nullptr,      "GB2312",     "GBK",        "BIG5",       "Shift-JIS",  "EUC-KR",
        "UTF-8",      "ISO8859-1",  "ISO8859-2",  "ISO8859-3",  "ISO8859-4",  "ISO8859-5",
        "ISO8859-6",  "ISO8859-7",  "ISO8859-8",  "ISO8859-9",  "ISO8859-10", "ISO8859-11",
        "ISO8859-13", "ISO8859-14", "ISO8859-15", "ISO8859-16",
    };
    // Runs through every value an unsigned char can hold. The table covers 0 to 21, and there is
    // no ISO8859-12 in it, so 17 is ISO8859-11 and 18 is ISO8859-13. From 22 on the locale's codec
    // is expected, as for 0.
    for (int number = 0; number <= 255; ++number) {
        const char* name = number < 22 ? names[number] : nullptr;
        // QByteArray built from a null pointer is null, and the test slot relies on that to tell
        // the locale case from a named codec.
        QTest::addRow("%d %s", number, name ? name : "System") << number << QByteArray(name);
    }
}

void TestInputCheck::deviceCodec()
{
    QFETCH(int, number);
    QFETCH(QByteArray, name);

    // QTextCodec returns pointers to codec objects it manages itself, so comparing pointers is
    // enough and nothing is deleted here.
    QTextCodec* expected = name.isNull() ? QTextCodec::codecForLocale() : QTextCodec::codecForName(name);
    QCOMPARE(GetDeviceCodec(static_cast<unsigned char>(number)), expected);
}

void TestInputCheck::fileSize_data()
{
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("decimals");
    // Empty: the default locale the tests start with (C, grouping thousands).
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    const qulonglong KB = 1024;
    const qulonglong MB = KB * 1024;
    const qulonglong GB = MB * 1024;
    const qulonglong TB = GB * 1024;

    // An empty unit lets the size choose one: 1536 / 1024 = 1.5, shown as 1.50 KB. The locale
    // changes the separators, not the unit.
    QTest::newRow("chosen KB") << 1536ULL << "" << 2 << "" << "1.50 KB";
    QTest::newRow("chosen KB, German") << 1536ULL << "" << 2 << "de_DE" << "1,50 KB";
    QTest::newRow("chosen KB, no decimals") << 1536ULL << "" << 0 << "" << "2 KB";
    QTest::newRow("zero in MB") << 0ULL << "MB" << 2 << "" << "0.00 MB";
    // One byte is about 0.00000095 MB and would round to 0.00. A size above zero must not look
    // empty, so 0.01 is shown; a true zero in the row above stays 0.00.
    QTest::newRow("one byte in MB") << 1ULL << "MB" << 2 << "" << "0.01 MB";
    // 1 / 1024 is about 0.00098, which rounds to 0.001 at three decimals.
    QTest::newRow("GB in TB") << GB << "TB" << 3 << "" << "0.001 TB";
    QTest::newRow("given GB") << GB + GB / 2 << "GB" << 3 << "" << "1.500 GB";
    QTest::newRow("given KB, large") << MB << "KB" << 0 << "" << "1,024 KB";
    // Bytes are whole numbers, so the requested two decimals are ignored.
    QTest::newRow("bytes grouped") << 1023ULL << "" << 2 << "" << "1,023 bytes";
    QTest::newRow("bytes grouped, German") << 1023ULL << "" << 2 << "de_DE" << "1.023 bytes";
    QTest::newRow("zero chosen bytes") << 0ULL << "" << 2 << "" << "0 bytes";
    QTest::newRow("given bytes") << MB << "bytes" << 2 << "" << "1,048,576 bytes";
    QTest::newRow("smallest KB") << KB << "" << 2 << "" << "1.00 KB";
    // The unit is chosen before rounding. One byte short of 1 MB is still KB, and 1023.999 then
    // rounds up to 1,024.00.
    QTest::newRow("largest KB") << MB - 1 << "" << 2 << "" << "1,024.00 KB";
    QTest::newRow("smallest MB") << MB << "" << 2 << "" << "1.00 MB";
    QTest::newRow("smallest GB") << GB << "" << 2 << "" << "1.00 GB";
    QTest::newRow("smallest TB") << TB << "" << 2 << "" << "1.00 TB";
    // 2^64 - 1 bytes divided by 2^40 is just under 2^24 = 16,777,216. TB is the largest unit, so
    // the number grows instead.
    QTest::newRow("largest size") << ~0ULL << "" << 1 << "" << "16,777,216.0 TB";
    // A unit that is not matched exactly, case included, is treated like an empty one. In the next
    // row 3 MB gives 3.0 MB although MiB was asked for.
    QTest::newRow("unit case-sensitive") << 1536ULL << "kb" << 2 << "" << "1.50 KB";
    QTest::newRow("unknown unit") << 3 * MB << "MiB" << 1 << "" << "3.0 MB";
    QTest::newRow("negative decimals as none") << 1536ULL << "" << -1 << "" << "2 KB";
}

void TestInputCheck::fileSize()
{
    QFETCH(qulonglong, size);
    QFETCH(QString, unit);
    QFETCH(int, decimals);
    QFETCH(QString, locale);
    QFETCH(QString, text);

    const QLocale previous;
    // A failing QCOMPARE returns from the slot at once, so the restore has to sit in a scope
    // guard. Otherwise rows with an empty locale would run with the German separators of an
    // earlier row.
    const auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));

    QCOMPARE(GetFileSize(size, unit, decimals), text);
}

void TestInputCheck::monthValid_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");

    // No year is passed in, so 29 February has to be accepted for leap years.
    QTest::newRow("29 February") << 2 << 29 << true;
    QTest::newRow("30 February") << 2 << 30 << false;
    QTest::newRow("31 February") << 2 << 31 << false;
    QTest::newRow("31 April") << 4 << 31 << false;
    QTest::newRow("31 June") << 6 << 31 << false;
    QTest::newRow("31 September") << 9 << 31 << false;
    QTest::newRow("31 November") << 11 << 31 << false;
    QTest::newRow("30 June") << 6 << 30 << true;
    QTest::newRow("31 January") << 1 << 31 << true;
    QTest::newRow("31 July") << 7 << 31 << true;
    QTest::newRow("31 December") << 12 << 31 << true;
    // What gets refused is a day too long for a short month: 30 and 31 in February, 31 in April,
    // June, September and November. Day 0, day 40 and month 13 pass, so callers must keep both
    // numbers in range themselves.
    QTest::newRow("day 0 not checked") << 4 << 0 << true;
    QTest::newRow("day 40 not checked") << 1 << 40 << true;
    QTest::newRow("month 13 not checked") << 13 << 31 << true;
}

void TestInputCheck::monthValid()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);

    QCOMPARE(ParseMonthValid(month, day), valid);
}

OSTRA_TEST_MAIN(TestInputCheck)
#include "tst_InputCheck.moc"
