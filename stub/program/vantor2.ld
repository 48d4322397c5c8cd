/* SPDX-License-Identifier: GPL-2.0-or-later */
/* VANTOR2's image: one loadable segment that starts with the ELF header and its one program
   header (120 bytes), the 24 bytes of entry code, then the stored WAD list at file offset 144, then code and data. The
   front-end reads and writes the list at that fixed offset of the file. */
ENTRY(_start)

PHDRS
{
  image PT_LOAD FILEHDR PHDRS FLAGS(7);
}

SECTIONS
{
  /* The entry code fills the bytes between the headers and the list, which would be padding. */
  .start_code 0x400000 + SIZEOF_HEADERS : SUBALIGN(1) { KEEP(*(.start_code)) } :image
  .stored_field 0x400000 + 144 : SUBALIGN(1) { KEEP(*(.stored_field)) } :image
  .text : { *(.text .text.*) } :image
  /* Packed: the stub's constants are bytes and texts, and built without SSE it reads wider
     values with plain moves, which take any address; padding would cost the small file. */
  .rodata ALIGN(1) : SUBALIGN(1) { *(.rodata .rodata.*) } :image
  /* The end of what never changes while the stub runs: its mark is a hash of the image up to here. */
  __constant_image_end = .;
  .data : { *(.data .data.*) } :image
  .bss : { *(.bss .bss.* COMMON) } :image
  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.gnu.*) }
}

ASSERT(SIZEOF_HEADERS + SIZEOF(.start_code) <= 144,
       "the ELF headers and the entry code must end before the stored WAD list")
ASSERT(SIZEOF(.stored_field) == 118, "the stored WAD list is a length byte and 117 characters")
