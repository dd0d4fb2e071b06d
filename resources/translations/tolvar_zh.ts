<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AutoPilotPage</name>
    <message>
        <source>AutoPilot</source>
        <translation>自动驾驶</translation>
    </message>
    <message>
        <source>AUTOPILOT</source>
        <translation>自动驾驶</translation>
    </message>
    <message>
        <source>Basic Parameters</source>
        <translation>基本参数</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Remote Adj.</source>
        <translation>远程调参</translation>
    </message>
    <message>
        <source>Max Speed Limit</source>
        <translation>最大速度限制</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>前后</translation>
    </message>
    <message>
        <source>INH</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Stick Delay</source>
        <translation>摇杆延迟</translation>
    </message>
    <message>
        <source>Advance Parameters</source>
        <translation>高级参数</translation>
    </message>
    <message>
        <source>Velocity Tracking</source>
        <translation>速度跟踪</translation>
    </message>
    <message>
        <source>I</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Oscillation Filter(Hz)</source>
        <translation>振荡滤波(Hz)</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>AutoPilotPagePLX</name>
    <message>
        <source>AutoPilot</source>
        <translation>自动驾驶</translation>
    </message>
    <message>
        <source>AUTOPILOT</source>
        <translation>自动驾驶</translation>
    </message>
    <message>
        <source>Basic Parameters</source>
        <translation>基本参数</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>前后</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Stick Delay</source>
        <translation>摇杆延迟</translation>
    </message>
    <message>
        <source>Advance Parameters</source>
        <translation>高级参数</translation>
    </message>
    <message>
        <source>Velocity Tracking</source>
        <translation>速度跟踪</translation>
    </message>
    <message>
        <source>I</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Oscillation Filter(Hz)</source>
        <translation>振荡滤波(Hz)</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>CContentCenterSet</name>
    <message>
        <source>Please set this carefully, otherwise enhanced failed-safe function would not working as we designed.</source>
        <translation>请仔细设置，否则增强型失控保护将无法正常工作。</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>CContentEngine</name>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Speed Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <source>Throttle Direct Output</source>
        <translation>油门直接输出</translation>
    </message>
</context>
<context>
    <name>CContentFlybarless</name>
    <message>
        <source>Limit</source>
        <translation>限幅</translation>
    </message>
</context>
<context>
    <name>CenterSet</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>You have to do Tx Calibration before setting here!</source>
        <translation>请先完成遥控器校准，再进行此项设置！</translation>
    </message>
    <message>
        <source>TX Center Position</source>
        <translation>遥控器中立点</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Please set this carefully, otherwise enhanced failed-safe function would not working as we designed. You will not be able to use Go-Home feature if the Tx center position setting has not been confirmed.</source>
        <translation>请仔细设置，否则增强型失控保护将无法正常工作。未确认遥控器中立点时，无法使用自动返航功能。</translation>
    </message>
    <message>
        <source>I have confirmed the TX center position</source>
        <translation>我已确认遥控器中立点</translation>
    </message>
    <message>
        <source>Enhanced Failed-Safe Methods</source>
        <translation>增强型失控保护方式</translation>
    </message>
    <message>
        <source>Hovering</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>Go-Home (Return to Home)</source>
        <translation>自动返航（返回起飞点）</translation>
    </message>
</context>
<context>
    <name>CenterSetPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ENHANCED FAILED-SAFE</source>
        <translation>增强型失控保护</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>1.Controller output check</source>
        <translation>1. 主控输出检查</translation>
    </message>
    <message>
        <source>Switch to AUTO mode, and START</source>
        <translation>切到自动模式后点此开始</translation>
    </message>
    <message>
        <source>RE-CHECK</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>2.IMU feedback check</source>
        <translation>2. IMU反馈检查</translation>
    </message>
    <message>
        <source>3.Battery performance test</source>
        <translation>3. 电池性能测试</translation>
    </message>
    <message>
        <source>Test result:</source>
        <translation>测试结果：</translation>
    </message>
    <message>
        <source>Emergency STOP</source>
        <translation>紧急停止</translation>
    </message>
</context>
<context>
    <name>CheckPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SYSTEM CHECK</source>
        <translation>系统检查</translation>
    </message>
    <message>
        <source>WIZARD STEP 8/8</source>
        <translation>向导 第8/8步</translation>
    </message>
</context>
<context>
    <name>DMB_BACKGROUND</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>DlgVoltageCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Current Voltage</source>
        <translation>当前电压</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>&lt;drag Hex in here&gt;</source>
        <translation>把HEX文件拖～～～进来</translation>
    </message>
    <message>
        <source>Cannot display data</source>
        <translation>无法显示数据</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Tx Control</source>
        <translation>遥控器控制</translation>
    </message>
    <message>
        <source>For Electric Motor</source>
        <translation>适用于电动机</translation>
    </message>
    <message>
        <source>Govenor control</source>
        <translation>定速器控制</translation>
    </message>
    <message>
        <source>For Gas/Nitro Engine</source>
        <translation>适用于汽油/甲醇发动机</translation>
    </message>
    <message>
        <source>Throttle Servo Working Range</source>
        <translation>油门舵机工作行程</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>SET-MAX</source>
        <translation>设为最大</translation>
    </message>
    <message>
        <source>SET-IDEL</source>
        <translation>设为怠速</translation>
    </message>
    <message>
        <source>SET-STOP</source>
        <translation>设为熄火</translation>
    </message>
    <message>
        <source>Magnetic Speed Sensor Check</source>
        <translation>磁感转速传感器检查</translation>
    </message>
    <message>
        <source>Gov Gain</source>
        <translation>定速感度</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Rotor/Engine Speed</source>
        <translation>旋翼/发动机转速</translation>
    </message>
    <message>
        <source>Rotor RPM</source>
        <translation>旋翼转速</translation>
    </message>
    <message>
        <source>Gear Ratio</source>
        <translation>齿轮比</translation>
    </message>
    <message>
        <source>Engine RPM</source>
        <translation>发动机转速</translation>
    </message>
</context>
<context>
    <name>EnginePage</name>
    <message>
        <source>Engine Control</source>
        <translation>发动机控制</translation>
    </message>
    <message>
        <source>ENGINE</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>WIZARD STEP 6/8</source>
        <translation>向导 第6/8步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>ErrorCodeForm</name>
    <message>
        <source>Error Code List</source>
        <translation>错误代码列表</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解决方法</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>SD-ERR</source>
        <translation>SD-ERR</translation>
    </message>
    <message>
        <source>Please contact KIV support</source>
        <translation>请联系KIV技术支持</translation>
    </message>
    <message>
        <source>Built-in SD card problem</source>
        <translation>内置SD卡故障</translation>
    </message>
    <message>
        <source>CFG-ERR</source>
        <translation>CFG-ERR</translation>
    </message>
    <message>
        <source>Power cycle your Orvo One and check all of the parameters.</source>
        <translation>请将Orvo One重新上电，
并检查所有参数。</translation>
    </message>
    <message>
        <source>Configuration error, this may cause by firmware upgrade from old version.</source>
        <translation>配置错误，可能是从旧版本升级固件所致。</translation>
    </message>
    <message>
        <source>VOL-Low</source>
        <translation>VOL-Low</translation>
    </message>
    <message>
        <source>Change your battery or BEC</source>
        <translation>请更换电池或BEC</translation>
    </message>
    <message>
        <source>Battery voltage has ever dropped down to 3.5v.</source>
        <translation>电池电压曾跌至3.5V。</translation>
    </message>
    <message>
        <source>IMU-OFF</source>
        <translation>IMU-OFF</translation>
    </message>
    <message>
        <source>Check the IMU &amp; Main controller connection</source>
        <translation>请检查IMU与主控的连接</translation>
    </message>
    <message>
        <source>IMU disconnected</source>
        <translation>IMU未连接</translation>
    </message>
    <message>
        <source>X1-ERR / X2-ERR</source>
        <translation>X1-ERR / X2-ERR</translation>
    </message>
    <message>
        <source>1.Power on the Tx.
2.Connect the X1/X2 channel;
3.Disable all knob tuning.</source>
        <translation>1. 打开遥控器；
2. 连接X1/X2通道；
3. 禁用所有旋钮调参。</translation>
    </message>
    <message>
        <source>You’ve chose parameters tuning by X1/X2 channel with Tx Knob, but no signal detected on X1/X2 input channel,or Tx didn’t powered on.</source>
        <translation>已选择用遥控器旋钮通过X1/X2通道调参，但X1/X2输入通道没有信号，或遥控器未开机。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Export EEPROM</source>
        <translation>导出配置</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>步骤一</translation>
    </message>
    <message>
        <source>MC to PC connection</source>
        <translation>主控与电脑连接状态</translation>
    </message>
    <message>
        <source>Your current version</source>
        <translation>您的当前版本</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再次尝试</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Latest version for </source>
        <translation>最新版本号</translation>
    </message>
    <message>
        <source>Firmware loaded</source>
        <translation>固件下载到本地</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步骤二</translation>
    </message>
    <message>
        <source>MC loader prepared</source>
        <translation>主控升级准备</translation>
    </message>
    <message>
        <source>Firmware upgrade finished</source>
        <translation>固件升级完成</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Flybarless</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>无副翼</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>直接输入</translation>
    </message>
    <message>
        <source>AILE</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Remote Adj.</source>
        <translation>远程调参</translation>
    </message>
    <message>
        <source>INH</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>ELEV</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Cyclic Rate</source>
        <translation>翻滚速率</translation>
    </message>
    <message>
        <source> deg/s</source>
        <translation> 度/秒</translation>
    </message>
    <message>
        <source>Flybar Weight</source>
        <translation>平衡翼配重</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>FlyBar Coefficient</source>
        <translation>平衡翼系数</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>Stick Delay</source>
        <translation>摇杆延迟</translation>
    </message>
    <message>
        <source>Locking Gain</source>
        <translation>锁定感度</translation>
    </message>
</context>
<context>
    <name>FlybarlessNoKnob</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>无副翼</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Cyclic Rate</source>
        <translation>翻滚速率</translation>
    </message>
    <message>
        <source>AILE</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source> deg/s</source>
        <translation> 度/秒</translation>
    </message>
    <message>
        <source>ELEV</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Swash Ring Limit</source>
        <translation>十字盘环形限幅</translation>
    </message>
    <message>
        <source>EXP</source>
        <translation>指数曲线</translation>
    </message>
    <message>
        <source>Pitch to elevator</source>
        <translation>螺距混控升降</translation>
    </message>
</context>
<context>
    <name>FlybarlessPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FLYBARLESS</source>
        <translation>无副翼</translation>
    </message>
    <message>
        <source>WIZARD STEP 4/8</source>
        <translation>向导 第4/8步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Gimbal</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Servo Travel Limit</source>
        <translation>舵机行程限制</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>横滚</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中位</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Automatic Control Gain</source>
        <translation>自动控制感度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Manual Control Speed</source>
        <translation>手动控制速度</translation>
    </message>
</context>
<context>
    <name>GimbalPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GIMBAL</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>GlobalCfg</name>
    <message>
        <source>:/png/Resources/Mounting1.png</source>
        <translation>:/png/Resources/Mounting1.png</translation>
    </message>
    <message>
        <source>:/png/Resources/MountingGPS1.png</source>
        <translation>:/png/Resources/MountingGPS1.png</translation>
    </message>
    <message>
        <source>:/background/Resources/skip_normal.png</source>
        <translation>:/background/Resources/skip_normal_zh.png</translation>
    </message>
    <message>
        <source>:/background/Resources/skip_focus.png</source>
        <translation>:/background/Resources/skip_focus_zh.png</translation>
    </message>
</context>
<context>
    <name>HeadLockPage</name>
    <message>
        <source>HeadLockWidget</source>
        <translation>锁尾陀螺仪</translation>
    </message>
    <message>
        <source>TAIL GYRO</source>
        <translation>锁尾陀螺仪</translation>
    </message>
    <message>
        <source>WIZARD STEP 5/8</source>
        <translation>向导 第5/8步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>ImportProgressDialog</name>
    <message>
        <source>Import EEPROM</source>
        <translation>导入配置</translation>
    </message>
</context>
<context>
    <name>InternalFunctionDialog</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Open Hex File Failed.</source>
        <translation>Hex文件不能打开。</translation>
    </message>
</context>
<context>
    <name>InternalUpgradeDialog</name>
    <message>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>主控升级</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KivAppTolvar</name>
    <message>
        <source>Application Tolvar System</source>
        <translation>Tolvar帮助系统</translation>
    </message>
    <message>
        <source>the configure file can not open..</source>
        <translation>无法打开配置文件。</translation>
    </message>
    <message>
        <source>parse error at line %1, column %2:
%3
</source>
        <translation>第%1行第%2列解析错误：
%3
</translation>
    </message>
</context>
<context>
    <name>KivFormFirmwareUpdate</name>
    <message>
        <source>You must re-configure all the parameters of %1 after firmware upgrade.
</source>
        <translation>在升级完成后请您务必重新配置%1的所有参数。</translation>
    </message>
    <message>
        <source>click &quot;YES&quot; start upgrade, click &quot;NO&quot; cancel.</source>
        <translation>点击“是”开始升级，点击“否”取消。</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>发布日志</translation>
    </message>
</context>
<context>
    <name>KivFormStep8</name>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>KivFormTxCalibration</name>
    <message>
        <source>Atti.</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>GPS Atti.</source>
        <translation>GPS姿态</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>KivFormTxCalibrationV4</name>
    <message>
        <source>Cut Off Type</source>
        <translation>电机停转方式</translation>
    </message>
    <message>
        <source>Command Sticks Calibration</source>
        <translation>摇杆校准</translation>
    </message>
    <message>
        <source>Channel Monitor</source>
        <translation>通道监视</translation>
    </message>
    <message>
        <source>Control Mode Switch</source>
        <translation>控制模式开关</translation>
    </message>
    <message>
        <source>A</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>KivFormVersionInfo</name>
    <message>
        <source>%1.%2.%3</source>
        <translation>%1.%2.%3</translation>
    </message>
</context>
<context>
    <name>KivFormVoltage</name>
    <message>
        <source>2S LiPo</source>
        <translation>2S 锂电</translation>
    </message>
    <message>
        <source>3S LiPo</source>
        <translation>3S 锂电</translation>
    </message>
    <message>
        <source>4S LiPo</source>
        <translation>4S 锂电</translation>
    </message>
    <message>
        <source>5S LiPo</source>
        <translation>5S 锂电</translation>
    </message>
    <message>
        <source>6S LiPo</source>
        <translation>6S 锂电</translation>
    </message>
    <message>
        <source>LED Warning</source>
        <translation>LED报警</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>带载</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>KivMainWindow</name>
    <message>
        <source>Do you really want to change to lorom!~</source>
        <translation>确定要切换到lorom吗？</translation>
    </message>
    <message>
        <source>Version does not match</source>
        <translation>版本不匹配</translation>
    </message>
    <message>
        <source>Orvo Tolvar will be closed.
Flight-Log can be found in My Computer
which shown as a Mobile Drive.

You have to power cycle the %1
to exit flight-log reading mode.</source>
        <translation>Orvo Tolvar即将关闭。
主控将作为可移动磁盘出现在“我的电脑”中，
飞行日志就在其中。

如需退出飞行日志读取模式，
请将%1重新上电。</translation>
    </message>
    <message>
        <source>Change to loroh Success
Please repower you controller.
</source>
        <translation>已成功切换到loroh。
请将主控重新上电。
</translation>
    </message>
    <message>
        <source>QUIBTolvar.exe</source>
        <translation>QUIBTolvar.exe</translation>
    </message>
    <message>
        <source>CFG-ERR[%1]</source>
        <translation>CFG-ERR[%1]</translation>
    </message>
    <message>
        <source>VOL-LOW[%1]</source>
        <translation>VOL-LOW[%1]</translation>
    </message>
    <message>
        <source>IMU-OFF</source>
        <translation>IMU-OFF</translation>
    </message>
    <message>
        <source>X1-ERR</source>
        <translation>X1-ERR</translation>
    </message>
    <message>
        <source>X2-ERR</source>
        <translation>X2-ERR</translation>
    </message>
    <message>
        <source>COMPASS-ERR</source>
        <translation>COMPASS-ERR</translation>
    </message>
    <message>
        <source>GPS-ERR</source>
        <translation>GPS-ERR</translation>
    </message>
    <message>
        <source>Other.ERR[%1]</source>
        <translation>其他错误[%1]</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>GPS Cruise</source>
        <translation>GPS巡航</translation>
    </message>
    <message>
        <source>GPS Atti.</source>
        <translation>GPS姿态</translation>
    </message>
    <message>
        <source>Atti.</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>Fail-Safe</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>UNKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>H.H</source>
        <translation>锁尾</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>非锁尾</translation>
    </message>
    <message>
        <source>Gov.Control</source>
        <translation>定速器控制</translation>
    </message>
    <message>
        <source>Tx Control</source>
        <translation>遥控器控制</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Export Break</source>
        <translation>导出中断</translation>
    </message>
    <message>
        <source>Configuration file version mismatch</source>
        <translation>配置文件版本不匹配</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <source>Import Break</source>
        <translation>导入中断</translation>
    </message>
    <message>
        <source>Upgrade Complete.
Power cycle the %1.</source>
        <translation>升级完成。
请将%1重新上电。</translation>
    </message>
    <message>
        <source>Upgrade Break</source>
        <translation>升级中断</translation>
    </message>
    <message>
        <source>Config(*.%1)</source>
        <translation>配置文件(*.%1)</translation>
    </message>
</context>
<context>
    <name>KivPushButton</name>
    <message>
        <source>NORM</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>REV</source>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>KivSplashScreen</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Helicopter flight controller set-up</source>
        <translation>直升机飞控调参软件</translation>
    </message>
</context>
<context>
    <name>KivSystemCheckHandle</name>
    <message>
        <source>Switch to AUTO mode, and START</source>
        <translation>切到自动模式后点此开始</translation>
    </message>
    <message>
        <source>Switch to MANUAL mode, and STOP</source>
        <translation>切到手动模式即可停止</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>00:%1</source>
        <translation>00:%1</translation>
    </message>
</context>
<context>
    <name>ORVOWindow</name>
    <message>
        <source>Tolvar</source>
        <translation>Tolvar</translation>
    </message>
    <message>
        <source>TOOL</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>NEWSLETTER</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>QUIB</source>
        <translation>QUIB</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>INTERNAL</source>
        <translation>内部功能</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>WIZARD</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>WRITE</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>READ</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>WRITE ALL</source>
        <translation>全部写入</translation>
    </message>
    <message>
        <source>PILOT</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>GYRO</source>
        <translation>陀螺仪</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>非锁尾</translation>
    </message>
    <message>
        <source>99.9%</source>
        <translation>99.9%</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Gov.Control</source>
        <translation>定速器控制</translation>
    </message>
    <message>
        <source>FBL</source>
        <translation>无副翼</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Read Flight-Log</source>
        <translation>读取飞行日志</translation>
    </message>
    <message>
        <source>Disabled All Knob</source>
        <translation>禁用所有旋钮</translation>
    </message>
    <message>
        <source>Reset to factory default</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Check For Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>Change to VIDAR</source>
        <translation>切换到VIDAR</translation>
    </message>
    <message>
        <source>Mounting</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>无副翼</translation>
    </message>
    <message>
        <source>SwashPlate</source>
        <translation>十字盘</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>锁尾陀螺仪</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Tx Cali</source>
        <translation>遥控器校准</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>系统检查</translation>
    </message>
    <message>
        <source>AutoPilot</source>
        <translation>自动驾驶</translation>
    </message>
    <message>
        <source>Center Pos.</source>
        <translation>中立点</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Gimbal</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>固件升级</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can only start an Tolvar Software! 
PID: %1</source>
        <translation>Tolvar已在运行，不能重复启动！
PID: %1</translation>
    </message>
</context>
<context>
    <name>RemoteI</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sticks Monitor</source>
        <translation>摇杆监视</translation>
    </message>
    <message>
        <source>Command Sticks Calibration</source>
        <translation>摇杆校准</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>RemoteII</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Control Mode Switch</source>
        <translation>控制模式开关</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Fail-Safe</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>GPS Atti.</source>
        <translation>GPS姿态</translation>
    </message>
    <message>
        <source>Atti.</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>GPS Cruise</source>
        <translation>GPS巡航</translation>
    </message>
</context>
<context>
    <name>SensorMounting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IMU Orientation</source>
        <translation>IMU朝向</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>朝前</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>朝后</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>朝左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>朝右</translation>
    </message>
    <message>
        <source>Mounting Location</source>
        <translation>安装位置</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
</context>
<context>
    <name>SensorMountingPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>MOUNTING</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>WIZARD STEP 1/8</source>
        <translation>向导 第1/8步</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Step1Page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Arial&apos;; font-size:12pt; font-weight:400; font-style:normal&quot;&gt;&lt;p style=&quot;margin:0&quot;&gt;You have to get your helicopter prepared,and finished the mounting, connection and wiring of controller before using this software.&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style=&quot;margin:0&quot;&gt;Please read the [User Manual],and setup every steps carefully. &lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Arial&apos;; font-size:12pt; font-weight:400; font-style:normal&quot;&gt;&lt;p style=&quot;margin:0&quot;&gt;使用本软件前，请先准备好直升机，并完成主控的安装、连接与布线。&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style=&quot;margin:0&quot;&gt;请阅读《用户手册》，仔细完成每一步。&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Step2Page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SENSOR MOUNTING</source>
        <translation>传感器安装</translation>
    </message>
    <message>
        <source>WIZARD STEP 1/8</source>
        <translation>向导 第1/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Step3Page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>CONTROL MODE</source>
        <translation>控制模式</translation>
    </message>
    <message>
        <source>WIZARD STEP 2/8</source>
        <translation>向导 第2/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Step4Page</name>
    <message>
        <source>Step4</source>
        <translation>第4步</translation>
    </message>
    <message>
        <source>SWASHPLATE</source>
        <translation>十字盘</translation>
    </message>
    <message>
        <source>WIZARD STEP 4/8</source>
        <translation>向导 第4/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Step5Page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FLYBARLESS</source>
        <translation>无副翼</translation>
    </message>
    <message>
        <source>WIZARD STEP 3/8</source>
        <translation>向导 第3/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Step6Page</name>
    <message>
        <source>Step6</source>
        <translation>第6步</translation>
    </message>
    <message>
        <source>TAIL GYRO</source>
        <translation>锁尾陀螺仪</translation>
    </message>
    <message>
        <source>WIZARD STEP 5/8</source>
        <translation>向导 第5/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Step7Page</name>
    <message>
        <source>Step7</source>
        <translation>第7步</translation>
    </message>
    <message>
        <source>ENGINE</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>WIZARD STEP 6/8</source>
        <translation>向导 第6/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>Step8Page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TX MONITOR</source>
        <translation>遥控器监视</translation>
    </message>
    <message>
        <source>WIZARD STEP 7/8</source>
        <translation>向导 第7/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Step9Page</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SYSTEM CHECK</source>
        <translation>系统检查</translation>
    </message>
    <message>
        <source>WIZARD STEP 8/8</source>
        <translation>向导 第8/8步</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>StringResource</name>
    <message>
        <source>Fit the full payload and balance the helicopter first, so that its centre of gravity lies on the main shaft.

Then measure from the centre of gravity to the centre of the IMU, in cm: X along the body, Y across it, Z vertically. Measure again whenever the payload changes.</source>
        <translation>请先装上全部载荷并配平直升机，使重心落在主轴上。

然后测量从重心到IMU中心的距离，单位为cm：X沿机身纵向，Y为横向，Z为垂直方向。载荷改变后须重新测量。</translation>
    </message>
    <message>
        <source>
GPS normally mounted on tail boom, thus X and Z could be zero, distance between GPS to main shaft is X.</source>
        <translation>
GPS通常装在尾管上，因此Y和Z可以为零，GPS到主轴的距离即为X。</translation>
    </message>
    <message>
        <source>Put channel U on a 3-position switch of your transmitter. Adjust its end points and sub-trim until Orvo Tolvar indicates each of these correctly: %1.

Each switch position must light its own mode. Set the receiver&apos;s fail-safe for channel U so that a Fail-Safe field lights when the transmitter is off.

Safety first: unplug the motor, or keep the engine off.</source>
        <translation>请将U通道分配到遥控器的一个三段开关上，调整其行程和辅助微调，直到Orvo Tolvar能正确显示以下各项：%1。

开关的每个档位都必须点亮对应的模式。请设置接收机U通道的失控保护，使遥控器关机时点亮“失控保护”区域。

安全第一：请先断开电机，或确保发动机熄火。</translation>
    </message>
    <message>
        <source>Manual, Atti. and Failed-Safe</source>
        <translation>手动、姿态和失控保护</translation>
    </message>
    <message>
        <source>Manual, GPS Cruise, GPS Atti., Atti. and Failed-Safe</source>
        <translation>手动、GPS巡航、GPS姿态、姿态和失控保护</translation>
    </message>
    <message>
        <source>Manual, GPS Atti., Atti. and Failed-Safe</source>
        <translation>手动、GPS姿态、姿态和失控保护</translation>
    </message>
    <message>
        <source>:/png/Resources/Imu_froward.png</source>
        <translation>:/png/Resources/Imu_froward.png</translation>
    </message>
    <message>
        <source>:/png/Resources/Imu_backward.png</source>
        <translation>:/png/Resources/Imu_backward.png</translation>
    </message>
    <message>
        <source>:/png/Resources/Imu_left.png</source>
        <translation>:/png/Resources/Imu_left.png</translation>
    </message>
    <message>
        <source>:/png/Resources/Imu_right.png</source>
        <translation>:/png/Resources/Imu_right.png</translation>
    </message>
    <message>
        <source>:/png/Resources/flybarlessSwitch.png</source>
        <translation>:/png/Resources/flybarlessSwitch.png</translation>
    </message>
    <message>
        <source>:/png/Resources/fblr.png</source>
        <translation>:/png/Resources/fblr.png</translation>
    </message>
    <message>
        <source>:/png/Resources/engineControl.png</source>
        <translation>:/png/Resources/engineControl.png</translation>
    </message>
    <message>
        <source>:/png/Resources/calibration.png</source>
        <translation>:/png/Resources/calibration.png</translation>
    </message>
    <message>
        <source>:/png/Resources/gimbalRoll.png</source>
        <translation>:/png/Resources/gimbalRoll.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/helibackground.png</source>
        <translation>:/png/Resources/swashplate/helibackground.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/H1.png</source>
        <translation>:/png/Resources/swashplate/H1_zh.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/H3.png</source>
        <translation>:/png/Resources/swashplate/H3.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/HR3.png</source>
        <translation>:/png/Resources/swashplate/HR3.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/H140.png</source>
        <translation>:/png/Resources/swashplate/H140.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/HE3.png</source>
        <translation>:/png/Resources/swashplate/HE3.png</translation>
    </message>
    <message>
        <source>:/png/Resources/swashplate/H4.png</source>
        <translation>:/png/Resources/swashplate/H4.png</translation>
    </message>
    <message>
        <source>Choose the way the IMU&apos;s arrow points: forward, backward, left or right.

Mount the IMU with the arrow side facing the sky and its sides parallel to the helicopter&apos;s body.

Never mount it upside-down. A wrong orientation makes the controller correct the wrong way.</source>
        <translation>请选择IMU箭头所指的方向：朝前、朝后、朝左或朝右。

安装IMU时，有箭头的一面朝天，侧边与机身平行。

切勿倒置安装。朝向选错会使主控向错误的方向修正。</translation>
    </message>
    <message>
        <source>Choose [ON] for a flybarless rotor head: the controller then stabilises it in place of a flybar.

Choose [OFF] if the rotor head has a flybar.

NEVER switch this on for a helicopter with a flybar.</source>
        <translation>无副翼旋翼头请选择[开启]，由主控代替平衡翼进行增稳。

旋翼头带平衡翼时请选择[关闭]。

严禁在带平衡翼的直升机上开启此功能！</translation>
    </message>
    <message>
        <source>Gain: how firmly the flybarless stabiliser follows the stick and stops the movement.

Range: 20% to 500%

Too small: the helicopter feels sluggish.
Too large: it bounces after braking.

To tune it from the transmitter, choose channel X1 or X2 under [Remote Adj.].</source>
        <translation>感度：无副翼增稳系统跟随摇杆和刹住动作的力度。

范围：20%～500%

过小：直升机反应绵软。
过大：刹车后出现回弹。

如需用遥控器调节，请在[远程调参]下选择X1或X2通道。</translation>
    </message>
    <message>
        <source>Direct Input: the share of the stick movement that goes straight to the swashplate.

Range: 30% to 300%

Too small: the helicopter is slow to answer the stick.
Too large: it starts each movement with a jerk.</source>
        <translation>直接输入：摇杆动作直接传给十字盘的比例。

范围：30%～300%

过小：直升机对摇杆响应迟缓。
过大：每个动作起步时都会猛地一冲。</translation>
    </message>
    <message>
        <source>Cyclic Rate: how fast the helicopter rolls or flips at full stick.

Range: 20 to 450 deg/s

Too small: it turns over too slowly to follow you.
Too large: it is twitchy and hard to place.</source>
        <translation>翻滚速率：满杆时直升机横滚或翻转的速度。

范围：20～450 度/秒

过小：翻滚太慢，不跟手。
过大：过于灵敏，难以精确操控。</translation>
    </message>
    <message>
        <source>Flybar Weight: the static stability, or how firmly the helicopter keeps its attitude while the stick is centred.

Range: 20% to 300%

Too small: it wanders and needs constant correction.
Too large: it feels heavy and may rock slowly.</source>
        <translation>平衡翼配重：即静态稳定性，表示摇杆回中时直升机保持姿态的能力。

范围：20%～300%

过小：姿态飘忽，需要不断修舵。
过大：手感沉重，可能缓慢摇晃。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

Move the rudder stick and watch the tail blades. Right rudder must push the tail to the left, so that the nose turns right. If it does not, change between [Normal] and [Reverse].

Finish the system check before you fly.</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

拨动方向舵摇杆并观察尾桨。打右舵时必须把机尾推向左侧，使机头右转。否则请在[正向]与[反向]之间切换。

飞行前请完成系统检查。</translation>
    </message>
    <message>
        <source>Choose the pulse width and frame rate from your tail servo&apos;s data sheet BEFORE you plug it in. A wrong type can destroy the servo.

These are for digital tail servos only:
760uS: 333Hz or 560Hz
1520uS: 125Hz, 165Hz, 270Hz or 333Hz

Never run an analog servo on one of them.</source>
        <translation>请务必在接上尾舵机之前，按其规格书选择脉宽和频率。选错类型可能烧毁舵机。

以下类型仅适用于数字尾舵机：
760us：333Hz或560Hz
1520us：125Hz、165Hz、270Hz或333Hz

切勿用这些类型驱动模拟舵机。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

Limit-A and Limit-B set the two ends of the tail servo&apos;s travel. Hold the rudder stick fully to each side in turn, and set the most travel that causes no mechanical collision.

Too small: the tail lacks authority.
Too large: the linkage binds and the servo buzzes.</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

限位A和限位B决定尾舵机行程的两端。将方向舵摇杆依次向两侧打满，在不发生机械干涉的前提下设置最大行程。

过小：尾舵舵量不足。
过大：连杆卡死，舵机吱吱作响。</translation>
    </message>
    <message>
        <source>Select [TX Control] for electric motor.

Select [Governor Control] for Gas/Nitro engine helicopter.</source>
        <translation>电动直升机请选择[遥控器控制]。

汽油/甲醇发动机直升机请选择[定速器控制]。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off. This step gives FULL THROTTLE.

1. Move the throttle stick until the throttle is fully open and the linkage does not bind.
2. Press [SET-MAX] to store the position.
3. Press [TEST] to see the servo go there, then [STOP].</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。此步骤会输出全油门！

1. 推动油门摇杆，直到风门全开且连杆不卡死。
2. 点击[设为最大]保存该位置。
3. 点击[测试]查看舵机是否转到该位置，然后点击[停止]。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

1. Move the throttle stick to the lowest throttle, or to where the engine idles.
2. Press [SET-IDEL] to store the position.
3. Press [TEST] to see the servo go there, then [STOP].

Too low: the engine stalls.
Too high: the rotor turns at idle.</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

1. 将油门摇杆拉到最低，或发动机怠速的位置。
2. 点击[设为怠速]保存该位置。
3. 点击[测试]查看舵机是否转到该位置，然后点击[停止]。

过低：发动机会熄火。
过高：怠速时旋翼会转动。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

1. Use throttle hold or throttle cut on the transmitter to bring the throttle to where the engine stops.
2. Press [SET-STOP] to store the position.
3. Press [TEST] to see the servo go there, then [STOP].</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

1. 用遥控器的油门锁定或熄火开关，将油门收到发动机熄火的位置。
2. 点击[设为熄火]保存该位置。
3. 点击[测试]查看舵机是否转到该位置，然后点击[停止]。</translation>
    </message>
    <message>
        <source>Make sure that the engine cannot start, then turn it slowly by hand. The bar shows the signal strength.

Magnet facing the sensor: over 60%
Magnet far from the sensor: under 2%

If the signal is too weak, move the sensor closer to the magnet, or check which side of the magnet faces it.</source>
        <translation>请先确保发动机不会启动，再用手慢慢转动它。进度条显示信号强度。

磁铁正对传感器：高于60%
磁铁远离传感器：低于2%

信号过弱时，请将传感器移近磁铁，或检查磁铁的朝向。</translation>
    </message>
    <message>
        <source>Please read the user manual of your helicopter and engine, you will find the suitable main rotor speed (RPM) and also the main gear ratio.</source>
        <translation>请查阅直升机和发动机的用户手册，其中有合适的主旋翼转速（转/分）和主齿轮比。</translation>
    </message>
    <message>
        <source>Parameter Range: 50% to 300%

Suggestion:
	50% for Nitro engine.
	150% for gasoline engine.</source>
        <translation>参数范围：50%～300%

建议值：
	甲醇发动机：50%
	汽油发动机：150%</translation>
    </message>
    <message>
        <source>Transmitter stick monitor.</source>
        <translation>遥控器摇杆监视。</translation>
    </message>
    <message>
        <source>These are command sticks on your transmitter.

Press [Start] to begin the calibration.</source>
        <translation>这些是遥控器上的操纵摇杆。

点击[开始]进行校准。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

1. Switch to an AUTO mode (any but Manual) and press START.
2. The controller moves one axis. Compare the movement with the highlighted picture.
3. If it goes the wrong way, click [Reverse], then [RE-CHECK].
4. Press [NEXT] for the next axis.
5. After the rudder, switch to Manual to end the check.</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

1. 切换到自动模式（手动以外的任一模式），再点击开始按钮。
2. 主控会驱动一个轴，请将动作与高亮的图示对照。
3. 若方向相反，请点击[反向]，再点击[重新检查]。
4. 点击[下一步]检查下一个轴。
5. 检查完尾舵后，切换到手动模式以结束检查。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

1. Switch to an AUTO mode (any but Manual) and press START.
2. Tilt the helicopter forward, back, left and right. The swashplate must tilt against each movement.
3. Switch to Manual to end the check.

If it tilts the wrong way, do not fly: check the IMU orientation and repeat the output check.</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

1. 切换到自动模式（手动以外的任一模式），再点击开始按钮。
2. 将直升机向前、后、左、右倾斜，十字盘必须朝相反方向倾斜。
3. 切换到手动模式以结束检查。

若倾斜方向不对，切勿飞行：请检查IMU朝向，并重做输出检查。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

1. Switch to an AUTO mode (any but Manual) and press START.
2. Keep clear: Orvo One drives the servos and LEDs for 20 seconds.
3. Read the result. The test fails if the voltage drops below 3.5 V. Then charge or replace the battery before you fly.

[Emergency STOP] ends the test at once.</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

1. 切换到自动模式（手动以外的任一模式），再点击开始按钮。
2. 请勿靠近：Orvo One将持续驱动舵机和LED 20秒。
3. 查看结果。电压跌至3.5 V以下即为不合格，此时请先充电或更换电池再飞行。

点击[紧急停止]可立即结束测试。</translation>
    </message>
    <message>
        <source>Gain: how firmly the autopilot holds the helicopter front/back and left/right.

Range: 40% to 400%

Too large: the helicopter oscillates in that direction.
Too small: it drifts and is slow to come back.

To tune it from the transmitter, choose channel X1 or X2 under [Remote Adj.].</source>
        <translation>感度：自动驾驶在前后和左右方向上稳住直升机的力度。

范围：40%～400%

过大：直升机在该方向上振荡。
过小：直升机漂移且回位缓慢。

如需用遥控器调节，请在[远程调参]下选择X1或X2通道。</translation>
    </message>
    <message>
        <source>Vertical gain: how firmly the autopilot holds the height.

Range: 50% to 250%

Too large: the helicopter bobs up and down.
Too small: it climbs or sinks and is slow to come back.

To tune it from the transmitter, choose channel X1 or X2 under [Remote Adj.].</source>
        <translation>垂直感度：自动驾驶保持高度的力度。

范围：50%～250%

过大：直升机上下窜动。
过小：直升机爬升或掉高且回位缓慢。

如需用遥控器调节，请在[远程调参]下选择X1或X2通道。</translation>
    </message>
    <message>
        <source>Range: 1.0~10.0 m/s</source>
        <translation>范围：1.0～10.0 m/s</translation>
    </message>
    <message>
        <source>Agility: how quickly the helicopter picks up speed when you move the command stick.

Range: 50% to 200%

Too small: it is slow to get going.
Too large: it tilts sharply and starts with a lurch.</source>
        <translation>灵敏度：拨动摇杆时直升机加速的快慢。

范围：50%～200%

过小：起步缓慢。
过大：倾斜剧烈，起步猛冲。</translation>
    </message>
    <message>
        <source>Stick Delay: sets the overall speed at which the helicopter reacts to the sticks.

Range: 50% to 200%

If the reaction is too fast, the helicopter feels nervous. If it is too slow, the helicopter lags behind the sticks. Change the value in small steps.</source>
        <translation>摇杆延迟：决定直升机响应摇杆的整体快慢。

范围：50%～200%

响应过快，直升机会显得过于敏感；响应过慢，则会滞后于摇杆。请小幅度逐步调整。</translation>
    </message>
    <message>
        <source>The default values are suitable for most of the condition, please check KIV website for details.</source>
        <translation>默认值适用于大多数情况，详情请访问KIV网站。</translation>
    </message>
    <message>
        <source>Before you store the centre positions:
1. Calibrate all channels on the Tx Cali page.
2. Set the throttle range on the Engine (governor) page.
3. Unplug the motor, or keep the engine off.

Then centre the sticks, copy the current positions to [Confirmed] and tick the box. Do this again after each new calibration.</source>
        <translation>保存中立点之前：
1. 在“遥控器校准”页校准所有通道。
2. 在“发动机”（定速器）页设置油门行程。
3. 断开电机，或确保发动机熄火。

然后将摇杆回中，把当前位置复制到[已确认]并勾选确认框。每次重新校准后都须再做一次。</translation>
    </message>
    <message>
        <source>Servo Travel Limit: the two ends and the centre of each gimbal servo&apos;s travel.

Range: -1000 to 1000

Set [Center] so that the camera is level. Then set [MAX] and [MIN] just short of the mechanical stops.

Too narrow: the gimbal stops early.
Too wide: the servo binds and buzzes.</source>
        <translation>舵机行程限制：各云台舵机行程的两端和中位。

范围：-1000～1000

先调整[中位]使相机水平，再将[最大]和[最小]设在即将碰到机械限位之处。

过窄：云台提前停住。
过宽：舵机卡死并吱吱作响。</translation>
    </message>
    <message>
        <source>Gain: how far the gimbal turns to make up for the helicopter&apos;s tilt.

Range: 0 to 100

Too small: the camera tilts with the helicopter.
Too large: it tilts the other way.

If the gimbal adds to the tilt, click [Direction].</source>
        <translation>感度：云台为补偿直升机倾斜而转动的幅度。

范围：0～100

过小：相机随直升机一起倾斜。
过大：相机向反方向倾斜。

若云台反而加剧倾斜，请点击[方向]。</translation>
    </message>
    <message>
        <source>Parameter Range: 0 to 100

Adjust the reaction speed of pitch direction manual control, the initial value 100 is full speed.</source>
        <translation>参数范围：0～100

调整手动控制俯仰方向时的响应速度，初始值100为全速。</translation>
    </message>
    <message>
        <source>Set the TRANSMITTER to a single-servo swashplate with no mixing. Its menu may call this &quot;H-1&quot;, &quot;1 Servo&quot; or &quot;Normal&quot;. The controller does the mixing.

Here, choose the type that matches your helicopter and plug in the servos as shown. If the swashplate sits at an angle, set [Rotation] until the picture matches it.</source>
        <translation>请将遥控器设为不带混控的单舵机十字盘，其菜单中可能称为“H-1”、“单舵机”或“普通”。混控由主控完成。

在此处选择与直升机相符的类型，并按图连接舵机。若十字盘安装时转过了一个角度，请调整[相位旋转]，直到图示与实际一致。</translation>
    </message>
    <message>
        <source>Safety first: unplug the motor, or keep the engine off.

Direction: move the pitch stick. All swashplate servos must move the swashplate the same way. Reverse any that does not.

Trim: with the sticks centred, trim each servo until its arm is square and the swashplate is level.

Range: -100 to +100, default 0</source>
        <translation>安全第一：请先断开电机，或确保发动机熄火。

方向：拨动螺距摇杆，所有十字盘舵机必须使十字盘朝同一方向移动，不一致的请将其反向。

微调：摇杆回中后逐个微调舵机，直到舵机臂成直角且十字盘水平。

范围：-100～+100，默认为0</translation>
    </message>
    <message>
        <source>Swash Mix: how far aileron, elevator and pitch move the swashplate. The button beside each reverses it.

Range: 0~100%, suggested 35~45%

Too small: the controls are weak.
Too large: the linkage binds at full stick.

Unplug the motor, or keep the engine off, before you try the sticks.</source>
        <translation>十字盘混控：副翼、升降和螺距使十字盘移动的幅度。各项旁边的按钮用于反向。

范围：0～100%，建议35～45%

过小：舵量不足。
过大：满杆时连杆卡死。

试舵前请先断开电机，或确保发动机熄火。</translation>
    </message>
</context>
<context>
    <name>Swash</name>
    <message>
        <source>Swash</source>
        <translation>十字盘</translation>
    </message>
    <message>
        <source>Swash Type</source>
        <translation>十字盘类型</translation>
    </message>
    <message>
        <source>H1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>H3</source>
        <translation>H3</translation>
    </message>
    <message>
        <source>HR-3</source>
        <translation>HR-3</translation>
    </message>
    <message>
        <source>H140</source>
        <translation>H140</translation>
    </message>
    <message>
        <source>HE3</source>
        <translation>HE3</translation>
    </message>
    <message>
        <source>H4</source>
        <translation>H4</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>相位旋转</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Swashplate Servos</source>
        <translation>十字盘舵机</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>Current Output</source>
        <translation>当前输出</translation>
    </message>
    <message>
        <source>Swash Mix</source>
        <translation>十字盘混控</translation>
    </message>
    <message>
        <source>AILE</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>ELEV</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>PITCH</source>
        <translation>螺距</translation>
    </message>
</context>
<context>
    <name>SwashPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SWASHPLATE</source>
        <translation>十字盘</translation>
    </message>
    <message>
        <source>WIZARD STEP 3/8</source>
        <translation>向导 第3/8步</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>TailGyro</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rudder(RUD) Servo Output Direction</source>
        <translation>尾舵机(RUD)输出方向</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Servo Type</source>
        <translation>舵机类型</translation>
    </message>
    <message>
        <source>Analog (50Hz)</source>
        <translation>模拟 (50Hz)</translation>
    </message>
    <message>
        <source>Digital,760us (560Hz)</source>
        <translation>数字，760us (560Hz)</translation>
    </message>
    <message>
        <source>Digital,760us (333Hz)</source>
        <translation>数字，760us (333Hz)</translation>
    </message>
    <message>
        <source>Digital,1520us (165Hz)</source>
        <translation>数字，1520us (165Hz)</translation>
    </message>
    <message>
        <source>Digital,1520us (270Hz)</source>
        <translation>数字，1520us (270Hz)</translation>
    </message>
    <message>
        <source>Digital,1520us (333Hz)</source>
        <translation>数字，1520us (333Hz)</translation>
    </message>
    <message>
        <source>Digital,1520us (125Hz)</source>
        <translation>数字，1520us (125Hz)</translation>
    </message>
    <message>
        <source>Travel Limit</source>
        <translation>行程限制</translation>
    </message>
    <message>
        <source>Limit-A</source>
        <translation>限位A</translation>
    </message>
    <message>
        <source>Limit-B</source>
        <translation>限位B</translation>
    </message>
    <message>
        <source>Gyro Sense</source>
        <translation>陀螺仪感度</translation>
    </message>
    <message>
        <source>Adjust by Tx</source>
        <translation>由遥控器调节</translation>
    </message>
    <message>
        <source>Head-Holding</source>
        <translation>锁尾</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Pre-Set</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TxCalibrationPage</name>
    <message>
        <source>TxCalibration</source>
        <translation>遥控器校准</translation>
    </message>
    <message>
        <source>TX MONITOR</source>
        <translation>遥控器监视</translation>
    </message>
    <message>
        <source>WIZARD STEP 2,7/8</source>
        <translation>向导 第2,7/8步</translation>
    </message>
</context>
<context>
    <name>TxCalibrationPageZoDiR</name>
    <message>
        <source>TxCalibration</source>
        <translation>遥控器校准</translation>
    </message>
    <message>
        <source>TX MONITOR</source>
        <translation>遥控器监视</translation>
    </message>
</context>
<context>
    <name>VersionInfoForm</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Version/ID</source>
        <translation>版本/序列号</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件序列号</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Loader</source>
        <translation>引导程序</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tolvar&lt;/b&gt; sets up, tunes and upgrades your flight controller.</source>
        <translation>&lt;b&gt;Tolvar&lt;/b&gt; 用于飞控的设置、调参和固件升级。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VoltageCalibrationDialog</name>
    <message>
        <source>DISCONNECTED</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>VoltagePage</name>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>VOLTAGE MONITOR</source>
        <translation>电压监测</translation>
    </message>
    <message>
        <source>1.Protection Switch</source>
        <translation>1. 保护开关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>2. Battery</source>
        <translation>2. 电池</translation>
    </message>
    <message>
        <source>Current Voltage</source>
        <translation>当前电压</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Battery type</source>
        <translation>电池类型</translation>
    </message>
    <message>
        <source>3.First Level Protection</source>
        <translation>3. 一级保护</translation>
    </message>
    <message>
        <source>No Load</source>
        <translation>空载</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>压降</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>带载</translation>
    </message>
    <message>
        <source>Safeguard:</source>
        <translation>保护措施：</translation>
    </message>
    <message>
        <source>LED Warning</source>
        <translation>LED报警</translation>
    </message>
    <message>
        <source>GH &amp;&amp; Landing</source>
        <translation>返航并降落</translation>
    </message>
    <message>
        <source>4.Second Level Protection</source>
        <translation>4. 二级保护</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>下降</translation>
    </message>
</context>
<context>
    <name>ZODIR_CMS</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>4. Control Mode Switch</source>
        <translation>4.控制模式开关</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Fail-Safe</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>A</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>M</source>
        <translation>手动</translation>
    </message>
</context>
<context>
    <name>ZODIR_NORMAL</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>1.Receiver Type</source>
        <translation>1.接收机类型</translation>
    </message>
    <message>
        <source>Tradition</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Serial Bus</source>
        <translation>串行总线</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>5.Cut Off Type</source>
        <translation>5.电机停转方式</translation>
    </message>
    <message>
        <source>Immediately</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>2. Command Sticks Calibration</source>
        <translation>2.摇杆校准</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>3. Channel Monitor</source>
        <translation>3.通道监视</translation>
    </message>
</context>
<context>
    <name>newsletterDialog</name>
    <message>
        <source>newsletter</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
