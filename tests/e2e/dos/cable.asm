; SPDX-License-Identifier: GPL-2.0-or-later
; One end of a direct (null-modem) cable on COM1: waits until the other end is there (its DTR
; shows as our DSR), sends one line, and writes the line it receives to LINE.TXT. Both ends run
; the same program.
org 100h
  call write_tail
  call serial_open
  call deadline_start
.wait_for_peer:
  mov dx, COM1 + 6                     ; modem status register
  in al, dx
  test al, 20h                         ; DSR
  jnz .peer_there
  call ticks_elapsed
  cmp ax, TIMEOUT_TICKS
  jb .wait_for_peer
  jmp fail1
.peer_there:
  mov si, line
  call serial_send
  call receive_line
  jc fail2
  call linger
  mov al, 0
  jmp quit

fail1:
  mov al, 1
  jmp quit
fail2:
  mov al, 2
  jmp quit

line db 'HELLO OVER THE CABLE', 13, 10, 0
line_name db 'LINE.TXT', 0
%include "serial.inc"
%include "tailfile.inc"
%include "receive_line.inc"
received:
