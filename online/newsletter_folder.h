#pragma once

#include <QByteArray>
#include <QUrl>

// The stored newsletter, in the folder "newsletter" beside the program. Where the user may not
// write there, as in a system-wide installation, it lies in the user's data folder.
namespace newsletter_folder {

// Creates the folder when it is missing.
QUrl pageUrl();
bool hasPage();
// Whether a local file lies inside, once links and ".." are resolved.
bool contains(const QUrl& file);
// Takes a name from KivNewsletter. A failure leaves the file as it was.
bool store(const QString& name, const QByteArray& content);

} // namespace newsletter_folder
