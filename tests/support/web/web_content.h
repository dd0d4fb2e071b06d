#pragma once

#include <QByteArray>

// What the stand-in servers publish unless they are told otherwise.
namespace web {

// Parts of the URLs that the program asks for.
inline constexpr const char* kInformation = "/SorvekUpgrade/Get/index.php";
inline constexpr const char* kDownload = "/getfile.php"; // on both mirrors
inline constexpr const char* kFirstMirror = "/upgrade/getfile.php";
inline constexpr const char* kNewsletterFolder = "/newsletter/sorvek/";
inline constexpr const char* kNewsletterList = "/newsletter/sorvek/getver.php";
inline constexpr const char* kReleaseList = "/sorvekupgrade/get/version.php";
inline constexpr const char* kLinkList = "/links/sorvek.php";
// Where the tests' redirects point. Whatever is served there would pass, were it asked for.
inline constexpr const char* kElsewhere = "http://elsewhere.invalid/moved/";

// The head and the tail with blanks between them, `size` bytes in all: a reply of just that size.
QByteArray padded(const QByteArray& head, qsizetype size, const QByteArray& tail);

// Text in the manner of a hex file, of exactly this size, in which no two blocks are alike.
QByteArray hexImage(int size);

// The answer to an information request. Texts go into the XML escaped.
struct Information {
    QByteArray latest = "4.08";
    QByteArray info = "Firmware 4.08\n- Smoother switching between control modes\n"
                      "- The governor holds head speed better in fast descents";
    qsizetype size = 0;
    QByteArray md5;
    QByteArray file = "mc_4.08.hex";
    QByteArray user = "pilot";
    QByteArray pass = "stand-in";

    static Information of(const QByteArray& image);
    QByteArray xml() const;
};

QByteArray newsletterPage();    // index.html
QByteArray newsletterPicture(); // banner.svg

} // namespace web
