#include "tests/support/web/web_content.h"

#include <QCryptographicHash>
#include <QString>

namespace web {
namespace {

QByteArray md5Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QByteArray element(const QByteArray& name, const QByteArray& text)
{
    return "  <" + name + '>' + QString(text).toHtmlEscaped().toUtf8() + "</" + name + ">\n";
}

} // namespace

QByteArray padded(const QByteArray& head, qsizetype size, const QByteArray& tail)
{
    return head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
}

QByteArray hexImage(int size)
{
    QByteArray image;
    for (int address = 0; image.size() < size; address += 16)
        image += ":10" + QByteArray::number(address & 0xFFFF, 16).rightJustified(4, '0') + "00" +
                 md5Of(QByteArray::number(address)) + "00\r\n";
    return image.left(size).toUpper();
}

Information Information::of(const QByteArray& image)
{
    Information information;
    information.size = image.size();
    information.md5 = md5Of(image);
    return information;
}

QByteArray Information::xml() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<upgrade>\n" + element("msg", "ok") +
           element("latest", latest) + element("info", info) +
           element("size", QByteArray::number(size)) + element("md5", md5) + element("file", file) +
           element("time", "2026-03-02 10:15:00") + element("user", user) + element("pass", pass) +
           "</upgrade>\n";
}

QByteArray newsletterPage()
{
    return R"(<!DOCTYPE html>
<meta charset="utf-8">
<title>Tolvar news</title>
<body style="margin: 0; font: 13px Arial; color: #23272e">
<img src="banner.svg" alt="" style="display: block; width: 100%">
<div style="margin: 14px 20px">
<h3>Firmware 4.08 is out</h3>
<p>Control modes now change more smoothly, and the governor holds head speed in fast descents.</p>
<h3>Before the season starts</h3>
<p>Export your set-up, then run the system check with the blades off.</p>
</div>
)";
}

QByteArray newsletterPicture()
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 460 90">
<rect width="460" height="90" fill="#1f7ae0"/>
<text x="20" y="55" font-family="Arial" font-size="26" fill="#fff">Tolvar news</text>
<g fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">
<path d="M310 24h100M360 24v10M376 46h52l6-10M338 68h40M348 60v8M368 60v8"/>
<rect x="334" y="34" width="42" height="26" rx="13"/>
</g>
</svg>
)";
}

} // namespace web
