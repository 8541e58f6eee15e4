/*
 * Tests and reformats text for IPv4, IPv6, MAC, file-name and size fields. The address functions
 * share the small readers in the unnamed namespace: text is split at its separators, each part is
 * checked digit by digit, and the public functions then apply their own range rules to the
 * numbers. IPv6 text goes the same way, but its groups are counted rather than stored. Malformed
 * input is reported through the return value. Nothing is kept between calls except constant tables
 * and compiled patterns.
 */
#include "Core/InputCheck.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>
#include <QVector>
#include <QtMath>

namespace {

// A decimal number of ASCII digits up to 255. QString::toUInt would also take
// white space and a sign, and reads an overflowing number as 0.
bool ReadOctet(const QStringRef& part, uint* value)
{
    // An empty part comes from text such as "1..2.3" and must not read as 0.
    if (part.isEmpty())
        return false;
    uint number = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Testing the limit after each digit keeps the number from overflowing, however long the
        // part is: it is at most 255 here, so the next value is at most 2559. Leading zeros add
        // nothing, so "007" reads as 7.
        number = number * 10 + (c.unicode() - '0');
        if (number > 255)
            return false;
    }
    *value = number;
    return true;
}

bool ReadIp4(const QString& text, uint numbers[4])
{
    // Empty parts are kept so that "1.2.3." still yields four parts and fails on the last one, and
    // "1.2.3.4." yields five and fails on the count.
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    // On failure the numbers before the bad part are already written, so callers look at the array
    // only after a true result.
    for (int i = 0; i < 4; ++i) {
        if (!ReadOctet(parts.at(i), &numbers[i]))
            return false;
    }
    return true;
}

// One IPv6 group: one to four ASCII hexadecimal digits.
bool ReadHexGroup(const QStringRef& part, uint* value)
{
    // The length limit also bounds the value to 0xffff, so no overflow test is needed below.
    if (part.isEmpty() || part.size() > 4)
        return false;
    uint number = 0;
    for (const QChar c : part) {
        const ushort u = c.unicode();
        uint digit;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        else
            return false;
        number = number * 16 + digit;
    }
    *value = number;
    return true;
}

// Counts the 16-bit groups of one side of "::" (or of a whole address without
// it). Only the very last part of the address may be a dotted IPv4 address,
// which stands for two groups.
bool CountGroups(const QString& piece, bool mayEndInIpv4, int* groups)
{
    *groups = 0;
    // An empty side is valid and counts as no groups, which lets "::" and "::1" through. A wholly
    // empty address also gets here, but ParseIpv6 then refuses it because it needs eight groups.
    if (piece.isEmpty())
        return true;
    // A stray single colon leaves an empty part, which ReadHexGroup refuses: "1:" gives "1" and
    // "".
    const QStringList parts = piece.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        uint value;
        if (mayEndInIpv4 && i == parts.size() - 1 && part.contains(QLatin1Char('.'))) {
            if (!OstraGUIToolkit::ParseIp4(part))
                return false;
            *groups += 2;
        } else if (ReadHexGroup(QStringRef(&part), &value)) {
            ++*groups;
        } else {
            return false;
        }
    }
    return true;
}

QString Ipv6WithoutZone(const QString& text)
{
    // The zone name itself is not checked: "fe80::1%eth0" becomes "fe80::1". Cutting at the last
    // percent sign leaves an earlier one in the address, where the group check refuses it.
    const int zone = text.lastIndexOf(QLatin1Char('%'));
    return zone < 0 ? text : text.left(zone);
}

} // namespace

namespace OstraGUIToolkit {

bool ParseIp4(const QString& text)
{
    uint numbers[4];
    return ReadIp4(text, numbers);
}

bool ParseIp4Detach0(const QString& text)
{
    uint numbers[4];
    return ReadIp4(text, numbers) && numbers[3] != 0 && numbers[3] != 255;
}

bool IsAvailableIpv4(const QString& text)
{
    uint numbers[4];
    return ReadIp4(text, numbers) && numbers[0] >= 1 && numbers[0] <= 223;
}

QString IPToFullString(const QString& text)
{
    uint numbers[4];
    if (!ReadIp4(text, numbers))
        return QString();
    QStringList parts;
    // Each number has at most three digits, so padding to three gives a fixed length of 15
    // characters.
    for (uint number : numbers)
        parts << QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char('.'));
}

QString FullStringToIP(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return text;
    for (QString& part : parts) {
        int zeros = 0;
        // Stopping before the last character keeps one zero, so "000" becomes "0" and "010"
        // becomes "10". An empty part skips the loop. The parts are not checked to be numbers.
        while (zeros < part.size() - 1 && part.at(zeros) == QLatin1Char('0'))
            ++zeros;
        part.remove(0, zeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool IsNetMask(const QString& text)
{
    // \A(?:...)\z anchors all four alternatives, and \z refuses a trailing
    // newline that $ would let through.
    static const QRegularExpression mask(QStringLiteral(
        "\\A(?:"
        "(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
        "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
        "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
        "255\\.255\\.255\\.(252|248|240|224|192|128|0)"
        ")\\z"));
    return mask.match(text).hasMatch();
}

bool ParseIpv4Multicast(const QString& text)
{
    // ASCII digits only: \d would also match other scripts' digits.
    static const QRegularExpression quad(
        QStringLiteral("\\A([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)"));
    const QRegularExpressionMatch match = quad.match(text);
    if (!match.hasMatch())
        return false;
    uint numbers[4];
    for (int i = 0; i < 4; ++i) {
        if (!ReadOctet(match.capturedRef(i + 1), &numbers[i]))
            return false;
    }
    return numbers[0] >= 224 && numbers[0] < 240;
}

bool ParseIpv6(const QString& text)
{
    const QString address = Ipv6WithoutZone(text);
    // For "1::2" the left side counts one group and the tail one, and two is within the limit of
    // seven. Without a gap the count must be exactly eight.
    const int gap = address.indexOf(QLatin1String("::"));
    int groups = 0;
    if (gap < 0)
        return CountGroups(address, true, &groups) && groups == 8;

    // "::" may appear once (":::" holds it twice) and stands for at least one
    // group of zeros.
    if (address.indexOf(QLatin1String("::"), gap + 1) >= 0)
        return false;
    int tail = 0;
    // The left side may not end in a dotted address, because "::" follows it and it is not the end
    // of the text.
    return CountGroups(address.left(gap), false, &groups)
        && CountGroups(address.mid(gap + 2), true, &tail)
        && groups + tail <= 7;
}

bool ParseIpv6Multicast(const QString& text)
{
    if (!ParseIpv6(text))
        return false;
    const QString address = Ipv6WithoutZone(text);
    // A valid address holds a colon, so the index is not negative. For "::1" the first group is
    // empty and ReadHexGroup refuses it, so the result is false; "ff02::1" gives 0xff02 and
    // passes. The reference points into the local address string, which must outlive it.
    const QStringRef first = address.leftRef(address.indexOf(QLatin1Char(':')));
    uint value = 0;
    return ReadHexGroup(first, &value) && value >= 0xff00;
}

bool IsMulticast(const QString& text)
{
    return ParseIpv6Multicast(text) || ParseIpv4Multicast(text);
}

bool ParseMacAddress(const QString& text)
{
    static const QRegularExpression mac(QStringLiteral(
        "\\A(?:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:"
        "[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2})\\z"));
    return mac.match(text).hasMatch();
}

bool IsInputValid(const QString& text)
{
    return !text.contains(QLatin1Char('\'')) && IsInputValidV2(text);
}

bool IsInputValidV2(const QString& text)
{
    // The characters file names may not hold.
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    // Empty text passes, here and in IsInputValid; a caller that needs a name must test for that
    // itself.
    for (const QChar c : text) {
        if (refused.contains(c))
            return false;
    }
    return true;
}

bool ParseGBK(const char* bytes)
{
    if (!bytes)
        return false;
    // Unsigned: char is signed here.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    // The window moves one byte at a time and stops when its second byte is the terminator, so
    // nothing after the NUL is read. A null pointer, an empty string or a single byte gives false.
    for (; b[0] != 0 && b[1] != 0; ++b) {
        if (b[0] >= 0x81 && b[0] <= 0xFE && b[1] >= 0x40 && b[1] <= 0xFE)
            return true;
    }
    return false;
}

QString ParseUrl(const QString& text)
{
    // The wrapping marks are written as entities too, so one replacement turns them and those
    // inside the text into quotation marks: a&quot;b becomes "a"b".
    return QStringLiteral("&quot;%1&quot;").arg(text).replace(QLatin1String("&quot;"), QLatin1String("\""));
}

QTextCodec* GetDeviceCodec(unsigned char number)
{
    // The position in this table is the device's number, so the order must not change: 6 is UTF-8.
    // There is no ISO8859-12 entry, so ISO8859-13 sits at 18.
    static const char* const names[] = {
        "System",     "GB2312",     "GBK",        "BIG5",       "Shift-JIS",  "EUC-KR",
        "UTF-8",      "ISO8859-1",  "ISO8859-2",  "ISO8859-3",  "ISO8859-4",  "ISO8859-5",
        "ISO8859-6",  "ISO8859-7",  "ISO8859-8",  "ISO8859-9",  "ISO8859-10", "ISO8859-11",
        "ISO8859-13", "ISO8859-14", "ISO8859-15", "ISO8859-16",
    };
    // Qt has no codec named "System": it is the locale's.
    if (number == 0 || number >= sizeof(names) / sizeof(names[0]))
        return QTextCodec::codecForLocale();
    // Codecs belong to Qt; callers must not delete them.
    return QTextCodec::codecForName(names[number]);
}

QString GetFileSize(unsigned long long size, const QString& unit, int decimals)
{
    static const struct {
        const char* name;
        unsigned long long bytes;
    } units[] = {
        {"TB", 1ULL << 40},
        {"GB", 1ULL << 30},
        {"MB", 1ULL << 20},
        {"KB", 1ULL << 10},
    };
    const QLocale locale;
    const QString bytesName = QStringLiteral("bytes");

    // -1 stands for plain bytes, either asked for by name or left over because the size is below
    // 1024.
    int chosen = -1;
    for (int i = 0; i < 4; ++i) {
        if (unit == QLatin1String(units[i].name))
            chosen = i;
    }
    // The units are tried from the largest down, so 1536 passes the first three and ends at KB as
    // 1.5.
    if (chosen < 0 && unit != bytesName) {
        if (size >= units[0].bytes)
            chosen = 0;
        else if (size >= units[1].bytes)
            chosen = 1;
        else if (size >= units[2].bytes)
            chosen = 2;
        else if (size >= units[3].bytes)
            chosen = 3;
    }
    if (chosen < 0)
        return QStringLiteral("%1 bytes").arg(locale.toString(size));

    // QLocale::toString() formats at most 99 decimals.
    if (decimals > 99) {
        qWarning("GetFileSize: %d decimals out of range, using 99", decimals);
        decimals = 99;
    }
    decimals = qMax(0, decimals);
    // A non-zero size never shows as zero; zero stays zero.
    const double floorValue = qMin(qPow(10.0, -decimals), double(size));
    // One byte in "GB" with two decimals would round to 0.00; the floor of 0.01 is shown instead.
    // For size 0 the floor is 0 as well.
    const double value = qMax(double(size) / double(units[chosen].bytes), floorValue);
    return QStringLiteral("%1 %2").arg(locale.toString(value, 'f', decimals), QLatin1String(units[chosen].name));
}

bool ParseMonthValid(int month, int day)
{
    // There is no year to go by, so 29 February is accepted. Ranges are not tested either: month
    // 13 or day 0 returns true.
    if (month == 2 && (day == 30 || day == 31))
        return false;
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11))
        return false;
    return true;
}

} // namespace OstraGUIToolkit
