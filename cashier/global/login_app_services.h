#pragma once

class LoginServices;

// The program's own login services, one for the process; ShellWiring::install hands them to the
// login page (LoginServices::setDefault).
LoginServices &appLoginServices();
