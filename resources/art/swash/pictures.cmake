tolvar_picture(S1.png servo_1.svg)
tolvar_picture(S2.png servo_2.svg)
tolvar_picture(S3.png servo_3.svg)
tolvar_picture(S4.png servo_4.svg)

# The direction buttons of every page that can reverse something.
tolvar_picture(NORM.png direction.svg)
tolvar_picture(REV.png direction.svg direction_reversed)
