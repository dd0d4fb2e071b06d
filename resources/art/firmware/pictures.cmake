tolvar_picture(/images/checkbox_unchecked.png open_step.svg)
tolvar_picture(/images/checkbox_unchecked_hover.png open_step.svg)
tolvar_picture(/images/checkbox_unchecked_pressed.png open_step.svg)
