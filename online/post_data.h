#pragma once

#include <QString>

// One query to the version and upgrade server: what is asked for, and who asks.
class CPostData {
public:
    enum ERequest : int { kVersion = 0, kFile = 1 };

    CPostData();

    void setRequest(ERequest kind);
    void setCode(const QString& code) { mCode = code; }
    void setSn(const QString& sn) { mSn = sn; }
    void setHardware(const QString& hardware) { mHardware = hardware; }
    void setSoftware(const QString& software) { mSoftware = software; }
    void setFirmware(quint8 major, quint8 minor, quint16 build);

    ERequest requestType() const { return mType; }
    // The form, with every key present and in a fixed order.
    QString toQuery() const;

private:
    ERequest mType = kVersion;
    QString mRequest;
    QString mCode;
    QString mSn;
    QString mHardware;
    QString mSoftware;
    QString mFirmware;
};
