tolvar_picture(Imu_froward.png airframe.svg)
tolvar_picture(Imu_backward.png airframe.svg imu_backward)
tolvar_picture(Imu_left.png airframe.svg imu_left)
tolvar_picture(Imu_right.png airframe.svg imu_right)
tolvar_picture(flybarlessSwitch.png flybarless.svg)
tolvar_picture(fblr.png cyclic.svg)
tolvar_picture(engineControl.png engine.svg)
tolvar_picture(calibration.png transmitter.svg)
tolvar_picture(gimbalRoll.png gimbal.svg)

# The swashplates are all of one size, since one takes another's place and turns about its middle.
# As on the swashplate page, S1 is the left servo, S2 the front, S3 the right and S4 the back one.
tolvar_picture(swashplate/helibackground.png airframe.svg airframe_behind)
tolvar_picture(swashplate/H1.png swash_h1.svg)
tolvar_picture(swashplate/H3.png swash_h3.svg)
tolvar_picture(swashplate/HR3.png swash_hr3.svg)
tolvar_picture(swashplate/H140.png swash_h140.svg)
tolvar_picture(swashplate/HE3.png swash_he3.svg)
tolvar_picture(swashplate/H4.png swash_h4.svg)
