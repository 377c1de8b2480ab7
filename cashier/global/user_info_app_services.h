#pragma once

class UserInfoServices;

// The program's own services of the personal centre, one for the process; ShellWiring::install
// hands them to the personal centre (UserInfoServices::setDefault).
UserInfoServices &appUserInfoServices();
