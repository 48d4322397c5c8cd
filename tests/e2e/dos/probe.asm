; SPDX-License-Identifier: GPL-2.0-or-later
; Writes its command tail to TAIL.TXT, and to HEADS.TXT a line for each word of it that opens as
; a file: the word, "=", and the file's first eight bytes.
org 100h
  call write_tail
  mov ah, 3Ch
  xor cx, cx
  mov dx, heads_name
  int 21h
  jc finish
  mov [out_handle], ax
  xor bh, bh
  mov bl, [80h]
  mov byte [81h + bx], 0
  mov si, 81h
next_word:
  cmp byte [si], 0
  je finish
  cmp byte [si], ' '
  ja word_start
  inc si
  jmp next_word
word_start:
  mov [word_at], si
find_end:
  inc si
  cmp byte [si], ' '
  ja find_end
  mov al, [si]
  mov [separator], al
  mov byte [si], 0
  mov [word_end], si
  mov ax, 3D00h
  mov dx, [word_at]
  int 21h
  jc restore
  mov [in_handle], ax
  mov bx, ax
  mov ah, 3Fh
  mov cx, 8
  mov dx, buffer
  int 21h
  jc close_input
  mov [got], ax
  mov dx, [word_at]
  mov cx, [word_end]
  sub cx, dx
  call out_write
  mov dx, equals
  mov cx, 1
  call out_write
  mov dx, buffer
  mov cx, [got]
  call out_write
  mov dx, crlf
  mov cx, 2
  call out_write
close_input:
  mov bx, [in_handle]
  mov ah, 3Eh
  int 21h
restore:
  mov si, [word_end]
  mov al, [separator]
  mov [si], al
  jmp next_word
finish:
  mov bx, [out_handle]
  mov ah, 3Eh
  int 21h
  mov ax, 4C00h
  int 21h

; Writes CX bytes at DX to HEADS.TXT.
out_write:
  mov bx, [out_handle]
  mov ah, 40h
  int 21h
  ret

heads_name db 'HEADS.TXT', 0
equals db '='
crlf db 13, 10
out_handle dw 0
in_handle dw 0
word_at dw 0
word_end dw 0
got dw 0
separator db 0
buffer times 8 db 0
%include "tailfile.inc"
