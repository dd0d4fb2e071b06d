<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VersionCheckerUnility</name>
    <message>
        <source>Can&apos;t connect to server!
Network Error:</source>
        <translation>无法连接到服务器!
网络错误:</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Check For Updates</source>
        <translation>检测最新版本</translation>
    </message>
    <message>
        <source>Click here to download latest Tolvar</source>
        <translation>下载最新调参软件</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Current Software:</source>
        <translation>当前软件版本:</translation>
    </message>
    <message>
        <source>Current Firmware:</source>
        <translation>当前固件版本:</translation>
    </message>
    <message>
        <source>Latest Firmware For Current Software</source>
        <translation>当前软件最新固件版本</translation>
    </message>
    <message>
        <source>Latest Software And Firmware</source>
        <translation>最新的软件版本和固件版本</translation>
    </message>
    <message>
        <source>Latest Software:</source>
        <translation>最新软件版本:</translation>
    </message>
    <message>
        <source>Latest Firmware:</source>
        <translation>最新固件版本:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
