tolvar_picture(copy.png copy.svg)
tolvar_picture(copy_focus.png copy.svg tile_focus)
tolvar_picture(copy_Press.png copy.svg tile_press)
tolvar_picture(copy_disabled.png copy.svg tile_disabled)
