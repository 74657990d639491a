#pragma once
// What the module's two registers (the accident claims and the ambulance transport
// claims) have in common: the module's program and data module, the rows in tbDatos
// under the criteria of tbParams, the bar merged into the shell's as "FURIPS", and new
// and delete withheld without "MOD". Each register's table holds only what differs
// (caption, key, actions, columns, search dialog, print form).
#include "framework/formfoundation/documents/DocumentListForm.h"

// ADiff with the shared rows filled in.
DocumentListSpec claimRegister(DocumentListSpec ADiff);
