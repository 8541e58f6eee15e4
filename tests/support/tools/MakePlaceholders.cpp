// Writes one small image per resource path listed in a text file, plus a .qrc
// naming them under their exact resource paths.
#include <QByteArray>
#include <QCoreApplication>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTextStream>

#include <cstdio>

namespace {

// Distinct per path, stable across runs.
QColor ColorForPath(const QString& path)
{
    // The first three bytes of the path's MD5 become red, green and blue, so the colour depends on
    // the path alone.
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5);
    return QColor(quint8(hash[0]), quint8(hash[1]), quint8(hash[2]));
}

// Marks the upper left quarter in even frames and the upper right one in odd frames. At 16 by 16,
// frame 0 marks x 0 to 7 and frame 1 marks x 8 to 15, both in rows 0 to 7.
QImage PaintFrame(const QSize& size, const QColor& fill, const QColor& mark, int frame)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.fillRect(QRect(frame % 2 ? size.width() / 2 : 0, 0, size.width() / 2, size.height() / 2), mark);
    return image;
}

// GIF stores 16-bit numbers low byte first: 300 (0x012C) becomes 2C 01. Higher bits are dropped.
void AppendLittle16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// An animated GIF of two frames. The LZW stream is written without
// compression: a clear code after every second pixel keeps every code at
// three bits, which any decoder reads.
QByteArray AnimatedGif(const QSize& size, const QColor& fill, const QColor& mark)
{
    QByteArray out("GIF89a");
    AppendLittle16(out, size.width());
    AppendLittle16(out, size.height());
    out.append(char(0x91)); // global table of 4 colours
    out.append(char(0));
    out.append(char(0));
    const QColor table[4] = {fill, mark, Qt::black, Qt::white};
    for (const QColor& c : table) {
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    // The length is given because the data contains zero bytes, at which a plain string append
    // would stop. This block asks viewers to repeat the animation.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    for (int frame = 0; frame < 2; ++frame) {
        out.append("\x21\xF9\x04\x04", 4);
        AppendLittle16(out, 10); // 100 ms
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        AppendLittle16(out, 0);
        AppendLittle16(out, 0);
        AppendLittle16(out, size.width());
        AppendLittle16(out, size.height());
        out.append(char(0));
        out.append(char(2)); // LZW minimum code size

        QByteArray data;
        quint32 bits = 0;
        int bitCount = 0;
        // Packs three-bit codes from the low bit up and moves out each full byte. Codes 4, 0 and 1
        // make 4 + 0 * 8 + 1 * 64 = 68, so 0x44 is written and one bit is carried into the next
        // byte.
        auto emitCode = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += 3;
            while (bitCount >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        // With a minimum code size of 2, codes 0 to 3 are colours and the next two are the control
        // codes.
        const int clearCode = 4;
        const int endCode = 5;
        // Starts at 2 so that the stream opens with a clear code. After two pixels a decoder has
        // added table entry 6; a third pixel would add entry 7 and widen the codes to four bits.
        int sinceClear = 2;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (sinceClear == 2) {
                    emitCode(clearCode);
                    sinceClear = 0;
                }
                // Colour 1 is the mark and 0 the fill, by their order in the table above.
                const bool marked = y < size.height() / 2
                    && (frame % 2 ? x >= size.width() / 2 : x < size.width() / 2);
                emitCode(marked ? 1 : 0);
                ++sinceClear;
            }
        }
        emitCode(endCode);
        // Writes out the remaining bits padded with zeros, or the end of the last code would be
        // lost.
        if (bitCount > 0)
            data.append(char(bits & 0xFF));
        // GIF data goes in blocks of at most 255 bytes, each led by its size in one byte, and an
        // empty block ends the frame. 600 bytes become blocks of 255, 255 and 90.
        for (int pos = 0; pos < data.size(); pos += 255) {
            const QByteArray block = data.mid(pos, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}

bool WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image-format plug-ins
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s resource-paths.txt output-dir\n", argv[0]);
        // Exit code 2 stands for wrong arguments, 1 for bad input or a failed read or write. The
        // first bad entry ends the run before the .qrc is written.
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    outDir.mkpath(".");

    QString qrc;
    QTextStream qrcStream(&qrc);
    qrcStream << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";

    QTextStream in(&list);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before blank and # lines are skipped, so messages give the line as an editor
        // shows it.
        ++lineNo;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A line such as ":/icons/a.png 32x24" gives a 32 by 24 image, a path alone 16 by 16.
        // Fields are split at whitespace, so a path cannot contain any.
        const QStringList fields = line.split(QRegExp("\\s+"), Qt::SkipEmptyParts);
        const QString path = fields.at(0);
        if (!path.startsWith(":/")) {
            std::fprintf(stderr, "line %d: not a resource path: %s\n", lineNo, qPrintable(path));
            return 1;
        }
        QSize size(16, 16);
        if (fields.size() > 1) {
            const QStringList wh = fields.at(1).split('x');
            if (wh.size() == 2)
                size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
            // toInt gives 0 for text that is no number, so "32xabc" is rejected here too. A side
            // below 2 would have a half of 0 and leave no room for the mark.
            if (size.width() < 2 || size.height() < 2) {
                std::fprintf(stderr, "line %d: bad size %s\n", lineNo, qPrintable(fields.at(1)));
                return 1;
            }
        }
        // Drops the ":/", so ":/icons/a.png" becomes "icons/a.png", which serves both as the file
        // below the output directory and as the name under the "/" prefix.
        const QString relative = path.mid(2);
        const QString fileName = outDir.filePath(relative);
        QDir().mkpath(QFileInfo(fileName).path());

        const QColor fill = ColorForPath(path);
        const QColor mark = fill.lighter(160);
        // The suffix, in lower case, picks the writer. GIF is built by hand because Qt cannot
        // write it; a suffix not named below gets PNG data under its own file name.
        const QString suffix = QFileInfo(relative).suffix().toLower();
        bool ok = false;
        if (suffix == "gif") {
            ok = WriteFile(fileName, AnimatedGif(size, fill, mark));
        } else if (suffix == "svg") {
            ok = WriteFile(fileName, QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                             "<rect width=\"100%\" height=\"100%\" fill=\"%3\"/></svg>\n")
                                         .arg(size.width()).arg(size.height()).arg(fill.name()).toUtf8());
        } else {
            ok = PaintFrame(size, fill, mark, 0).save(fileName, suffix == "jpg" || suffix == "jpeg" ? "JPG" : (suffix == "bmp" ? "BMP" : "PNG"));
        }
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
            return 1;
        }
        // Paths in a .qrc are relative to it, and it is written to the same output directory.
        // Escaping keeps an & in a name from breaking the XML.
        qrcStream << "  <file alias=\"" << relative.toHtmlEscaped() << "\">" << relative.toHtmlEscaped() << "</file>\n";
    }
    qrcStream << "</qresource>\n</RCC>\n";
    qrcStream.flush();
    return WriteFile(outDir.filePath("placeholders.qrc"), qrc.toUtf8()) ? 0 : 1;
}
