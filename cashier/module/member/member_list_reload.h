#pragma once

// Reloads the back-office member list when it is open (its controller has been made); until the
// back office has one, nothing happens.
void reloadBackOfficeMemberList();
