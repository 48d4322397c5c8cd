; SPDX-License-Identifier: GPL-2.0-or-later
; Writes its command tail to TAIL.TXT.
org 100h
  call write_tail
  mov ax, 4C00h
  int 21h
%include "tailfile.inc"
