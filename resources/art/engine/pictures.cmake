tolvar_picture(Engine/true.png good.svg)
tolvar_picture(Engine/false.png bad.svg)
tolvar_picture(Engine/Multiplication.png times.svg)
tolvar_picture(Engine/Equal.png equals.svg)
