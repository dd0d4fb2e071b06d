tolvar_picture(messages/information.png information.svg)
tolvar_picture(messages/warning.png warning.svg)
tolvar_picture(messages/critical.png critical.svg)
