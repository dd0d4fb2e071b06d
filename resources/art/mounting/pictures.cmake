tolvar_picture(Mounting1.png mounting.svg)
# For all its name, this is the picture of an airframe that has no GPS.
tolvar_picture(MountingGPS1.png mounting.svg without_gps)
