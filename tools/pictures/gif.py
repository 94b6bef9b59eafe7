"""Writes a one-frame GIF89a with a global colour table of exactly the
given size and one transparent colour. PIL may shrink or pad the colour
table on its own, so the bytes are written here."""

import struct


def _lzw(indices, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(i,): i for i in range(clear)}

    table = fresh_table()
    next_code = end + 1
    code_size = min_code_size + 1
    emit(clear, code_size)
    prefix = ()
    for index in indices:
        candidate = prefix + (index,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], code_size)
        if next_code < 4095:
            table[candidate] = next_code
            # The decoder widens its codes once the table reaches the next
            # power of two, so the encoder must do the same.
            if next_code == 1 << code_size and code_size < 12:
                code_size += 1
            next_code += 1
        else:
            emit(clear, code_size)
            table = fresh_table()
            next_code = end + 1
            code_size = min_code_size + 1
        prefix = (index,)
    emit(table[prefix], code_size)
    emit(end, code_size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def _sub_blocks(data):
    blocks = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks.append(len(chunk))
        blocks += chunk
    blocks.append(0)
    return bytes(blocks)


def write(path, width, height, palette, indices, transparent_index):
    """palette: list of (r, g, b), its length a power of two from 2 to 256;
    indices: one palette index per pixel, row by row."""
    size_bits = len(palette).bit_length() - 2
    assert len(palette) == 2 << size_bits, "palette size must be 2**n"
    assert len(indices) == width * height
    min_code_size = max(2, size_bits + 1)

    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0x80 | (size_bits << 4) | size_bits,
                        0, 0)
    for colour in palette:
        data += bytes(colour)
    # Graphic control extension: no disposal, no delay, transparency on.
    data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, transparent_index, 0)
    data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    data.append(min_code_size)
    data += _sub_blocks(_lzw(indices, min_code_size))
    data.append(0x3B)
    with open(path, "wb") as file:
        file.write(data)
