#ifndef OSTRAGUITOOLKIT_INPUTCHECK_H
#define OSTRAGUITOOLKIT_INPUTCHECK_H

#include "Core/GUIToolkitGlobal.h"

#include <QString>

class QTextCodec;

namespace OstraGUIToolkit {

// Checks and reformatting for what users type into device and network
// settings. All are pure functions of their arguments; GetFileSize also
// depends on the default QLocale.

// IPv4: four dot-separated decimal numbers of at most 255, ASCII digits only
// (leading zeros allowed, no sign, no white space).
OSTRAGUITOOLKIT_EXPORT bool ParseIp4(const QString& text);
// A host address: the fourth number is neither 0 nor 255.
OSTRAGUITOOLKIT_EXPORT bool ParseIp4Detach0(const QString& text);
// Classes A to C: the first number lies in 1 to 223.
OSTRAGUITOOLKIT_EXPORT bool IsAvailableIpv4(const QString& text);
// "10.0.1.200" -> "010.000.001.200"; a null string for no IPv4 address.
OSTRAGUITOOLKIT_EXPORT QString IPToFullString(const QString& text);
// The inverse: leading zeros of each of four parts removed; any other text is
// returned unchanged.
OSTRAGUITOOLKIT_EXPORT QString FullStringToIP(const QString& text);
// One of the contiguous masks 0.0.0.0 to 255.255.255.252.
OSTRAGUITOOLKIT_EXPORT bool IsNetMask(const QString& text);
// A dotted quad at the start of the text with a first number of 224 to 239;
// text after the fourth number is allowed.
OSTRAGUITOOLKIT_EXPORT bool ParseIpv4Multicast(const QString& text);

// IPv6 in the RFC 4291 text forms, with an optional "%zone" suffix and an
// optional IPv4 tail.
OSTRAGUITOOLKIT_EXPORT bool ParseIpv6(const QString& text);
// An IPv6 address whose first group lies in ff00 to ffff.
OSTRAGUITOOLKIT_EXPORT bool ParseIpv6Multicast(const QString& text);
// IPv6 multicast, or else IPv4 multicast.
OSTRAGUITOOLKIT_EXPORT bool IsMulticast(const QString& text);
// Six pairs of hexadecimal digits separated by ":".
OSTRAGUITOOLKIT_EXPORT bool ParseMacAddress(const QString& text);

// No apostrophe and none of \ / : * ? " < > |
OSTRAGUITOOLKIT_EXPORT bool IsInputValid(const QString& text);
// None of \ / : * ? " < > | (the apostrophe is allowed).
OSTRAGUITOOLKIT_EXPORT bool IsInputValidV2(const QString& text);
// The NUL-terminated bytes hold at least one GBK double-byte pair.
OSTRAGUITOOLKIT_EXPORT bool ParseGBK(const char* bytes);
// The text between double quotation marks, "&quot;" inside it turned into a
// quotation mark too. This is no quoting for a shell.
OSTRAGUITOOLKIT_EXPORT QString ParseUrl(const QString& text);
// The codec of a device character-set number; 0 and 22 to 255 mean the
// locale's codec. Null when Qt lacks the codec.
OSTRAGUITOOLKIT_EXPORT QTextCodec* GetDeviceCodec(unsigned char number);
// A byte count in "TB", "GB", "MB", "KB" or "bytes"; any other unit text
// picks the unit by size. A non-zero size never shows as zero.
OSTRAGUITOOLKIT_EXPORT QString GetFileSize(unsigned long long size, const QString& unit, int decimals);
// Whether a day number is possible in a month: only 30 and 31 February and
// the 31st of April, June, September and November are refused.
OSTRAGUITOOLKIT_EXPORT bool ParseMonthValid(int month, int day);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_INPUTCHECK_H
