; SPDX-License-Identifier: GPL-2.0-or-later
; Dials the last word of its tail over the modem on COM1, waits for the answerer's GO and
; sends it one line.
org 100h
  call write_tail
  call serial_open
  call deadline_start
  mov si, dial
  call serial_send
  ; the last word of the tail
  xor bh, bh
  mov bl, [80h]
  mov byte [81h + bx], 0
  lea si, [81h + bx]
.back:
  cmp si, 81h
  je .found
  cmp byte [si - 1], ' '
  je .found
  dec si
  jmp .back
.found:
  call serial_send
  mov si, cr
  call serial_send
  mov si, go
  call serial_expect
  jc fail1
  mov si, line
  call serial_send
  call linger
  mov al, 0
  jmp quit

fail1:
  mov al, 1
  jmp quit

dial db 'ATDT', 0
cr db 13, 0
go db 'GO', 13, 10, 0
line db 'HELLO FROM THE DIALLER', 13, 10, 0
%include "serial.inc"
%include "tailfile.inc"
