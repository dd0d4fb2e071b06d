#include "app/string_resource.h"

#include "app/global_cfg.h"

namespace {

constexpr int kLocationKey = 1;
constexpr int kModeSwitchKey = 17;

} // namespace

StringResource::StringResource(QObject* parent) : QObject(parent)
{
    retranslate();
}

void StringResource::retranslate()
{
    helpTexts_ = fixedTexts();
    helpTexts_[kLocationKey] = locationText(true);
    helpTexts_[kModeSwitchKey] = modeSwitchText(true, GlobalCfg::instance()->controllerModel != 2);
    picturePaths_ = picturePaths();
}

void StringResource::setVariant(bool withoutGps)
{
    helpTexts_[kLocationKey] = locationText(!withoutGps);
    helpTexts_[kModeSwitchKey] = modeSwitchText(!withoutGps, false);
}

QString StringResource::locationText(bool withGps)
{
    QString text =
        tr("Fit the full payload and balance the helicopter first, so that its centre of gravity "
           "lies on the main shaft.\n\n"
           "Then measure from the centre of gravity to the centre of the IMU, in cm: X along the "
           "body, Y across it, Z vertically. Measure again whenever the payload changes.");
    if (withGps)
        text += tr("\nGPS normally mounted on tail boom, thus X and Z could be zero, distance "
                   "between GPS to main shaft is X.");
    return text;
}

QString StringResource::modeSwitchText(bool withGps, bool withCruise)
{
    const QString text =
        tr("Put channel U on a 3-position switch of your transmitter. Adjust its end points and "
           "sub-trim until Orvo Tolvar indicates each of these correctly: %1.\n\n"
           "Each switch position must light its own mode. Set the receiver's fail-safe for channel "
           "U so that a Fail-Safe field lights when the transmitter is off.\n\n"
           "Safety first: unplug the motor, or keep the engine off.");
    if (!withGps)
        return text.arg(tr("Manual, Atti. and Failed-Safe"));
    return text.arg(withCruise ? tr("Manual, GPS Cruise, GPS Atti., Atti. and Failed-Safe")
                               : tr("Manual, GPS Atti., Atti. and Failed-Safe"));
}

// A translation may name another picture, such as one with Chinese lettering.
QHash<QString, QString> StringResource::picturePaths()
{
    return {
        {"Imu_froward.png", tr(":/png/Resources/Imu_froward.png")},
        {"Imu_backward.png", tr(":/png/Resources/Imu_backward.png")},
        {"Imu_left.png", tr(":/png/Resources/Imu_left.png")},
        {"Imu_right.png", tr(":/png/Resources/Imu_right.png")},
        {"flybarlessSwitch.png", tr(":/png/Resources/flybarlessSwitch.png")},
        {"fblr.png", tr(":/png/Resources/fblr.png")},
        {"engineControl.png", tr(":/png/Resources/engineControl.png")},
        {"calibration.png", tr(":/png/Resources/calibration.png")},
        {"gimbalRoll.png", tr(":/png/Resources/gimbalRoll.png")},
        {"helibackground.png", tr(":/png/Resources/swashplate/helibackground.png")},
        {"H1.png", tr(":/png/Resources/swashplate/H1.png")},
        {"H3.png", tr(":/png/Resources/swashplate/H3.png")},
        {"HR3.png", tr(":/png/Resources/swashplate/HR3.png")},
        {"H140.png", tr(":/png/Resources/swashplate/H140.png")},
        {"HE3.png", tr(":/png/Resources/swashplate/HE3.png")},
        {"H4.png", tr(":/png/Resources/swashplate/H4.png")},
    };
}

QHash<int, QString> StringResource::fixedTexts()
{
    return {
        {0, tr("Choose the way the IMU's arrow points: forward, backward, left or right.\n\n"
               "Mount the IMU with the arrow side facing the sky and its sides parallel to the "
               "helicopter's body.\n\n"
               "Never mount it upside-down. A wrong orientation makes the controller correct the "
               "wrong way.")},
        {2, tr("Choose [ON] for a flybarless rotor head: the controller then stabilises it in "
               "place of a flybar.\n\n"
               "Choose [OFF] if the rotor head has a flybar.\n\n"
               "NEVER switch this on for a helicopter with a flybar.")},
        {3, tr("Gain: how firmly the flybarless stabiliser follows the stick and stops the "
               "movement.\n\n"
               "Range: 20% to 500%\n\n"
               "Too small: the helicopter feels sluggish.\n"
               "Too large: it bounces after braking.\n\n"
               "To tune it from the transmitter, choose channel X1 or X2 under [Remote Adj.].")},
        {4, tr("Direct Input: the share of the stick movement that goes straight to the "
               "swashplate.\n\n"
               "Range: 30% to 300%\n\n"
               "Too small: the helicopter is slow to answer the stick.\n"
               "Too large: it starts each movement with a jerk.")},
        {5, tr("Cyclic Rate: how fast the helicopter rolls or flips at full stick.\n\n"
               "Range: 20 to 450 deg/s\n\n"
               "Too small: it turns over too slowly to follow you.\n"
               "Too large: it is twitchy and hard to place.")},
        {6, tr("Flybar Weight: the static stability, or how firmly the helicopter keeps its "
               "attitude while the stick is centred.\n\n"
               "Range: 20% to 300%\n\n"
               "Too small: it wanders and needs constant correction.\n"
               "Too large: it feels heavy and may rock slowly.")},
        {7, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
               "Move the rudder stick and watch the tail blades. Right rudder must push the tail "
               "to the left, so that the nose turns right. If it does not, change between [Normal] "
               "and [Reverse].\n\n"
               "Finish the system check before you fly.")},
        {8, tr("Choose the pulse width and frame rate from your tail servo's data sheet BEFORE you "
               "plug it in. A wrong type can destroy the servo.\n\n"
               "These are for digital tail servos only:\n"
               "760uS: 333Hz or 560Hz\n"
               "1520uS: 125Hz, 165Hz, 270Hz or 333Hz\n\n"
               "Never run an analog servo on one of them.")},
        {9, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
               "Limit-A and Limit-B set the two ends of the tail servo's travel. Hold the rudder "
               "stick fully to each side in turn, and set the most travel that causes no "
               "mechanical collision.\n\n"
               "Too small: the tail lacks authority.\n"
               "Too large: the linkage binds and the servo buzzes.")},
        {10, tr("Select [TX Control] for electric motor.\n\n"
                "Select [Governor Control] for Gas/Nitro engine helicopter.")},
        {11, tr("Safety first: unplug the motor, or keep the engine off. This step gives FULL "
                "THROTTLE.\n\n"
                "1. Move the throttle stick until the throttle is fully open and the linkage does "
                "not bind.\n"
                "2. Press [SET-MAX] to store the position.\n"
                "3. Press [TEST] to see the servo go there, then [STOP].")},
        {12, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
                "1. Move the throttle stick to the lowest throttle, or to where the engine idles.\n"
                "2. Press [SET-IDEL] to store the position.\n"
                "3. Press [TEST] to see the servo go there, then [STOP].\n\n"
                "Too low: the engine stalls.\n"
                "Too high: the rotor turns at idle.")},
        {13, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
                "1. Use throttle hold or throttle cut on the transmitter to bring the throttle to "
                "where the engine stops.\n"
                "2. Press [SET-STOP] to store the position.\n"
                "3. Press [TEST] to see the servo go there, then [STOP].")},
        {14, tr("Make sure that the engine cannot start, then turn it slowly by hand. The bar "
                "shows the signal strength.\n\n"
                "Magnet facing the sensor: over 60%\n"
                "Magnet far from the sensor: under 2%\n\n"
                "If the signal is too weak, move the sensor closer to the magnet, or check which "
                "side of the magnet faces it.")},
        {15, tr("Please read the user manual of your helicopter and engine, you will find the "
                "suitable main rotor speed (RPM) and also the main gear ratio.")},
        {16, tr("Parameter Range: 50% to 300%\n\n"
                "Suggestion:\n"
                "\t50% for Nitro engine.\n"
                "\t150% for gasoline engine.")},
        {18, tr("Transmitter stick monitor.")},
        {19, tr("These are command sticks on your transmitter.\n\n"
                "Press [Start] to begin the calibration.")},
        {20,
         tr("Safety first: unplug the motor, or keep the engine off.\n\n"
            "1. Switch to an AUTO mode (any but Manual) and press START.\n"
            "2. The controller moves one axis. Compare the movement with the highlighted picture.\n"
            "3. If it goes the wrong way, click [Reverse], then [RE-CHECK].\n"
            "4. Press [NEXT] for the next axis.\n"
            "5. After the rudder, switch to Manual to end the check.")},
        {21, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
                "1. Switch to an AUTO mode (any but Manual) and press START.\n"
                "2. Tilt the helicopter forward, back, left and right. The swashplate must tilt "
                "against each movement.\n"
                "3. Switch to Manual to end the check.\n\n"
                "If it tilts the wrong way, do not fly: check the IMU orientation and repeat the "
                "output check.")},
        {22, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
                "1. Switch to an AUTO mode (any but Manual) and press START.\n"
                "2. Keep clear: Orvo One drives the servos and LEDs for 20 seconds.\n"
                "3. Read the result. The test fails if the voltage drops below 3.5 V. Then charge "
                "or replace the battery before you fly.\n\n"
                "[Emergency STOP] ends the test at once.")},
        {23, tr("Gain: how firmly the autopilot holds the helicopter front/back and left/right.\n\n"
                "Range: 40% to 400%\n\n"
                "Too large: the helicopter oscillates in that direction.\n"
                "Too small: it drifts and is slow to come back.\n\n"
                "To tune it from the transmitter, choose channel X1 or X2 under [Remote Adj.].")},
        {24, tr("Vertical gain: how firmly the autopilot holds the height.\n\n"
                "Range: 50% to 250%\n\n"
                "Too large: the helicopter bobs up and down.\n"
                "Too small: it climbs or sinks and is slow to come back.\n\n"
                "To tune it from the transmitter, choose channel X1 or X2 under [Remote Adj.].")},
        {25, tr("Range: 1.0~10.0 m/s")},
        {26, tr("Agility: how quickly the helicopter picks up speed when you move the command "
                "stick.\n\n"
                "Range: 50% to 200%\n\n"
                "Too small: it is slow to get going.\n"
                "Too large: it tilts sharply and starts with a lurch.")},
        {27,
         tr("Stick Delay: sets the overall speed at which the helicopter reacts to the sticks.\n\n"
            "Range: 50% to 200%\n\n"
            "If the reaction is too fast, the helicopter feels nervous. If it is too slow, the "
            "helicopter lags behind the sticks. Change the value in small steps.")},
        {28, tr("The default values are suitable for most of the condition, please check KIV "
                "website for details.")},
        {29, tr("Before you store the centre positions:\n"
                "1. Calibrate all channels on the Tx Cali page.\n"
                "2. Set the throttle range on the Engine (governor) page.\n"
                "3. Unplug the motor, or keep the engine off.\n\n"
                "Then centre the sticks, copy the current positions to [Confirmed] and tick the "
                "box. Do this again after each new calibration.")},
        {30, tr("Servo Travel Limit: the two ends and the centre of each gimbal servo's travel.\n\n"
                "Range: -1000 to 1000\n\n"
                "Set [Center] so that the camera is level. Then set [MAX] and [MIN] just short of "
                "the mechanical stops.\n\n"
                "Too narrow: the gimbal stops early.\n"
                "Too wide: the servo binds and buzzes.")},
        {31, tr("Gain: how far the gimbal turns to make up for the helicopter's tilt.\n\n"
                "Range: 0 to 100\n\n"
                "Too small: the camera tilts with the helicopter.\n"
                "Too large: it tilts the other way.\n\n"
                "If the gimbal adds to the tilt, click [Direction].")},
        {32, tr("Parameter Range: 0 to 100\n\n"
                "Adjust the reaction speed of pitch direction manual control, the initial value "
                "100 is full speed.")},
        {33,
         tr("Set the TRANSMITTER to a single-servo swashplate with no mixing. Its menu may call "
            "this \"H-1\", \"1 Servo\" or \"Normal\". The controller does the mixing.\n\n"
            "Here, choose the type that matches your helicopter and plug in the servos as shown. "
            "If the swashplate sits at an angle, set [Rotation] until the picture matches it.")},
        {34, tr("Safety first: unplug the motor, or keep the engine off.\n\n"
                "Direction: move the pitch stick. All swashplate servos must move the swashplate "
                "the same way. Reverse any that does not.\n\n"
                "Trim: with the sticks centred, trim each servo until its arm is square and the "
                "swashplate is level.\n\n"
                "Range: -100 to +100, default 0")},
        {35, tr("Swash Mix: how far aileron, elevator and pitch move the swashplate. The button "
                "beside each reverses it.\n\n"
                "Range: 0~100%, suggested 35~45%\n\n"
                "Too small: the controls are weak.\n"
                "Too large: the linkage binds at full stick.\n\n"
                "Unplug the motor, or keep the engine off, before you try the sticks.")},
    };
}
