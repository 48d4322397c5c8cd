; SPDX-License-Identifier: GPL-2.0-or-later
org 100h
; Never ends: a DOS program hung in a loop, for its starter to be signalled meanwhile.
  jmp $
