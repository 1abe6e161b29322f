// SPDX-License-Identifier: MIT
#include "contacts/contactslog.h"

// Defines the category with info as its lowest level on by default.
Q_LOGGING_CATEGORY(lcContacts, "kelvara.contacts", QtInfoMsg)
