/*
 * Builds the byte content of demo files in memory: a PNG encoded by hand, and plain, CSV and HTML
 * texts turned into UTF-8. The PNG path fills raw rows, compresses them and wraps them in chunks,
 * each with its own length and checksum. Nothing is kept between calls, so the same arguments give
 * the same pixels and texts.
 */
#include "demo/DemoFiles.h"

#include <QString>
#include <QtEndian>

namespace kelvane::standin::demo {
namespace {

// Works bit by bit with the reflected polynomial, without a table. The bracket in the inner loop
// is all ones when the lowest bit is set and zero otherwise, so it replaces a branch.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        // The cast stops bytes from 0x80 up being sign-extended into the upper 24 bits.
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. An empty IEND chunk
// therefore has length 0 and is 12 bytes long.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

int channel(quint32 colour, int shift)
{
    return int((colour >> shift) & 0xff);
}

} // namespace

QByteArray DemoFiles::png(int width, int height, quint32 from, quint32 to)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter byte; 0 means the samples follow unfiltered.
        pixels.append('\0');
        for (int x = 0; x < width; ++x) {
            // Runs from 0 at the top left to 255 at the bottom right. For 64 by 40 the divisor is
            // 102, so x + y = 51 gives 127. A single pixel would divide by zero without the max,
            // and gets the first colour.
            const int weight = (x + y) * 255 / std::max(1, width + height - 2);
            for (int shift : {16, 8, 0})
                pixels.append(char((channel(from, shift) * (255 - weight) + channel(to, shift) * weight) / 255));
        }
    }
    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace methods 0. The
    // explicit size keeps the zero bytes, which would otherwise end the string.
    header.append("\x08\x02\x00\x00\x00", 5);
    // qCompress puts the length in front of a zlib stream; PNG wants the stream alone.
    const QByteArray compressed = qCompress(pixels, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", {});
}

QByteArray DemoFiles::welcomeText()
{
    return QStringLiteral("Welcome to the team site!\n\n"
                          "Documents go into the library, tasks into Tasks, and questions into the discussion board.\n"
                          "Bienvenue · Willkommen · Добро пожаловать · 欢迎\n")
        .toUtf8();
}

QByteArray DemoFiles::budgetCsv()
{
    return QStringLiteral("Item;Q1;Q2;Q3;Q4\n"
                          "Travel;1200.50;980.00;1430.75;800.00\n"
                          "Hardware;5400.00;0.00;2100.00;3300.00\n"
                          "Training;750.00;750.00;750.00;1500.00\n"
                          "Café & snacks;210.40;195.10;230.00;260.90\n")
        .toUtf8();
}

QByteArray DemoFiles::agendaHtml()
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Weekly meeting</title></head>"
                          "<body><h1>Weekly meeting</h1><ol><li>Status of the launch</li><li>Budget for Q4</li>"
                          "<li>Équipe Ventes: new customers</li></ol></body></html>\n")
        .toUtf8();
}

// Quarter 1 yields 4 % growth and 10 issues, quarter 3 yields 10 % and 6. From quarter 7 on the
// issue count would be negative.
QByteArray DemoFiles::reportText(int quarter)
{
    return QStringLiteral("Quarter %1 summary\n\nRevenue grew by %2 %.\nOpen issues: %3.\n")
        .arg(quarter)
        .arg(quarter * 3 + 1)
        .arg(12 - quarter * 2)
        .toUtf8();
}

} // namespace kelvane::standin::demo
