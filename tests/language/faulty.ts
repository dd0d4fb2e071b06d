<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Sample</name>
    <message>
        <source>Sound &amp; whole; [%1 of %2</source>
        <translation>%2之%1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">打开</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1之%1</translation>
    </message>
</context>
</TS>
