tolvar_picture(slider_groove.png slider_groove.svg)
tolvar_picture(slider_handler.png slider_handle.svg)
tolvar_picture(slider_center.png slider_handle.svg lamp_green)
