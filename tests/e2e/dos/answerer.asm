; SPDX-License-Identifier: GPL-2.0-or-later
; Waits for RING on the modem on COM1, answers, says GO and writes the line it receives to
; LINE.TXT.
org 100h
  call write_tail
  call serial_open
  call deadline_start
  mov si, ring
  call serial_expect
  jc fail1
  mov si, answer
  call serial_send
  mov si, connect
  call serial_expect
  jc fail2
  mov si, newline
  call serial_expect
  jc fail3
  mov si, go
  call serial_send
  call receive_line
  jc fail4
  mov al, 0
  jmp quit

fail1:
  mov al, 1
  jmp quit
fail2:
  mov al, 2
  jmp quit
fail3:
  mov al, 3
  jmp quit
fail4:
  mov al, 4
  jmp quit

ring db 'RING', 0
answer db 'ATA', 13, 0
connect db 'CONNECT', 0
newline db 10, 0
go db 'GO', 13, 10, 0
line_name db 'LINE.TXT', 0
%include "serial.inc"
%include "tailfile.inc"
%include "receive_line.inc"
received:
