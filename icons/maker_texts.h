// The maker's texts in QlxIcons.dll's version resource. The resource script and the
// check of the built library both read them from here.
#pragma once
#define QLX_ICONS_COMPANY_NAME "QLX Installer Project"
#define QLX_ICONS_LEGAL_COPYRIGHT "Copyright (C) 2026 QLX Installer Project"
