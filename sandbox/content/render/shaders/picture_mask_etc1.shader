<shader vertex_shader="masked.vert" fregment_shader="masked.frag">
  <attributes>
    <attribute size="4" type="AIT_FLOAT" name="a_position"/>
    <attribute size="2" type="AIT_FLOAT" name="a_uv"/>
    <attribute size="2" type="AIT_FLOAT" name="a_maskUv"/>
  </attributes>
</shader>
