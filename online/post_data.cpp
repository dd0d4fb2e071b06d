#include "online/post_data.h"

#include "online/http_form.h"

#include <QStringList>

CPostData::CPostData() : mCode(TOLVAR_CLIENT_CODE) {}

void CPostData::setRequest(ERequest kind)
{
    mType = kind;
    mRequest = QStringList{"version", "file"}.value(kind, "unkown");
}

void CPostData::setFirmware(quint8 major, quint8 minor, quint16 build)
{
    mFirmware = QString("%1.%2.%3").arg(major).arg(minor).arg(build);
}

QString CPostData::toQuery() const
{
    const QStringList fields{formField("request", mRequest),
                             formField("code", mCode),
                             formField("sn", mSn),
                             formField("hardware", mHardware),
                             formField("software", mSoftware),
                             formField("firmware", mFirmware),
                             formField("time", {})};
    return fields.join('&');
}
