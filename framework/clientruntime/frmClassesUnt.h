#pragma once
// The record operation that travels between list forms, editors and the dataset
// helpers; in parameter lists it is the number on the line "Operacion".
enum TRecOperation { rcAdd = 0, rcMod = 1, rcDel = 2, rcAnl = 3, rcBlq = 4, rcNone = 5, rcCon = 6, rcCopy = 7 };
