// Which pictures a converted HTML report may embed. The HTML comes from the
// service, so it must neither pull arbitrary local files into a document nor
// make the program fetch addresses of its choosing: local pictures only from
// the program's temporary and resources folders, remote pictures only when the
// report setting ("report"/"remote_images") allows them.
#pragma once

#include <QString>

namespace orv
{

// True for an existing file inside the temporary folder or the resources
// folder, after links and ".." are resolved.
bool local_picture_allowed(const QString& path);

// The report setting; false when it is not set.
bool remote_pictures_allowed();

} // namespace orv
